/*
 * Keeps one flag for the whole application, which starts from HOLDOUT_DEVELOPER_PANEL and can be
 * overwritten at run time.
 */
#include "devtools/panel/testing_build.h"

#include "prelude.h"

namespace devtools {
namespace {

struct Build {
    bool isForTesting = HOLDOUT_DEVELOPER_PANEL;
};

} // namespace

bool IsTestingBuild() { return Global<Build>().isForTesting; }

void SetTestingBuild(bool isTestingBuild) { Global<Build>().isForTesting = isTestingBuild; }

} // namespace devtools
