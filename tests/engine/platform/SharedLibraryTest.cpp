/*
 * Checks that engine::SharedLibrary fills a typed function pointer by symbol name, and that a
 * missing symbol or library leaves the pointer null, turns ok() false and puts the missing name in
 * error().
 */
#include <gtest/gtest.h>

#include "engine/platform/SharedLibrary.h"

namespace {

using engine::SharedLibrary;

TEST(SharedLibrary, BindsRealFunctionsAndSaysWhyWhenALibraryOrFunctionIsMissing) {
    SharedLibrary maths("libm.so.6");
    double (*cosine)(double) = nullptr;
    maths.Bind(cosine, "cos");
    ASSERT_TRUE(maths.ok()) << maths.error();
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);

    // The library itself has loaded, so only the symbol lookup can fail here.
    void (*missing)() = nullptr;
    maths.Bind(missing, "no_such_function_here");
    EXPECT_EQ(missing, nullptr);
    EXPECT_FALSE(maths.ok());
    EXPECT_NE(maths.error().find("no_such_function_here"), std::string::npos) << maths.error();

    SharedLibrary absent("libno-such-library.so.0");
    void (*nothing)() = nullptr;
    absent.Bind(nothing, "anything");
    EXPECT_EQ(nothing, nullptr);
    EXPECT_FALSE(absent.ok());
    EXPECT_NE(absent.error().find("libno-such-library"), std::string::npos) << absent.error();
}

}  // namespace
