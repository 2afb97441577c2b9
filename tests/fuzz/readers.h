#pragma once

#include <string_view>

/// Feeds arbitrary bytes to one of the game's readers of outside data: "preferences", "arrays", "build_info", "remote"
/// or "content". It needs a running application. Refusing the bytes is fine; it throws when a promise is broken.
void FeedReader(std::string_view reader, std::string_view bytes);
