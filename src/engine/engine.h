#pragma once

// What nearly every class needs: lifetimes, events, routines, objects, content and injection.

#include "engine/assets/assets.h"
#include "engine/assets/register.h"
#include "engine/core/callback.h"
#include "engine/core/describe.h"
#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/inject/container.h"
#include "engine/inject/installer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
