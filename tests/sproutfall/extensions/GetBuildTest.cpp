/*
 * Checks that GetBuild takes model and release from uname, and that its constructor throws when no
 * extension factory is installed.
 */
#include <gtest/gtest.h>

#include <sys/utsname.h>

#include "fakes/SandboxedRuntime.h"
#include "sproutfall/extensions/ExtensionContextFactory.h"
#include "sproutfall/extensions/GetBuild.h"
#include "sproutfall/util/PlatformContext.h"

using sproutfall::extensions::ExtensionContextFactory;
using sproutfall::extensions::GetBuild;

TEST(GetBuildTest, ModelAndReleaseComeFromTheSystem) {
    struct utsname names {};
    ASSERT_EQ(uname(&names), 0);
    GetBuild build;
    EXPECT_EQ(build.getModel(), names.machine);
    EXPECT_EQ(build.getVersionRelease(), names.release);

    ExtensionContextFactory::install(GetBuild::EXTENSION_ID, nullptr);
    EXPECT_THROW(GetBuild(), std::runtime_error);
    // The factories are shared state, so the defaults must return for later tests.
    ExtensionContextFactory::restoreDefaults();
}
