/*
 * Checks that the resource builder refuses malformed parts with an error text, and how an item key
 * is spelled.
 */
#include "tools/rscwriter.h"

#include <gtest/gtest.h>

namespace {

TEST(ResourceBuilderTest, RefusesBadParts) {
    struct Case {
        const char* what;
        std::vector<ResourcePart> parts;
    };
    // The NUL case passes its length of 5, as the string would otherwise end at the NUL and be
    // valid.
    const Case cases[] = {
        {"language 6", {{6, {"a:b"}}}},
        {"negative language", {{-1, {"a:b"}}}},
        {"part twice", {{1, {"a:b"}}, {1, {"c:d"}}}},
        {"no colon", {{0, {"ab"}}}},
        {"empty key", {{0, {":b"}}}},
        {"key twice", {{0, {"a:b", "a:c"}}}},
        {"LF in a line", {{0, {"a:b\nc"}}}},
        {"NUL in a line", {{0, {std::string("a:b\0c", 5)}}}},
        {"line of 1000 bytes", {{0, {"a:" + std::string(998, 'x')}}}},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(BuildResourceFile(c.parts, {}, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // Here 2 + 997 gives 999 bytes, one below the refused length.
    EXPECT_TRUE(BuildResourceFile({{0, {"a:" + std::string(997, 'x')}}}, {}));
}

TEST(ResourceBuilderTest, ItemKeys) {
    EXPECT_EQ(ResourceItemKey('h', 12), "21h:");
    EXPECT_EQ(ResourceItemKey('x', 0), "0x:");
}

} // namespace
