#include <functional>

#include "quorvel/framework/quorvel_o_configtype.h"
#include "quorvel/job/quorvel_o_bnoption.h"
#include "support/test.h"

namespace test {
namespace {

/// The integer lists and the wide texts go to the caller by one rule: a null buffer asks for the count, a count that
/// is too small gets nothing and is set, and a text gets no terminating zero.
TEST(CopyOut, IntegerListsAndWideTextsFollowTheBufferRule) {
    ASSERT_TRUE(StartSamplePrinter());
    const LogCapture log;  // the profile name's own records are its Part's
    const struct {
        const char* getter;
        std::function<bool(int*, int&)> integers;
        std::function<bool(wchar_t*, int&)> wide;
    } getters[] = {
        {"ColorCount", QV_BNOption_ColorCount_SupportList_Get, nullptr},
        {"profile name", nullptr,
         [](wchar_t* buffer, int& length) { return QV_ConfigType_Support_Name_Get(0, buffer, length); }},
    };
    for (const auto& [getter, integers, wide] : getters) {
        SCOPED_TRACE(getter);
        const auto get = [&](std::vector<int>& buffer, int& count, bool null) {
            if (integers) return integers(null ? nullptr : buffer.data(), count);
            std::vector<wchar_t> text(buffer.size(), L'#');
            const bool got = wide(null ? nullptr : text.data(), count);
            buffer.assign(text.begin(), text.end());
            return got;
        };
        std::vector<int> buffer(32, '#');
        int n = -1;
        ASSERT_TRUE(get(buffer, n, true));
        ASSERT_GT(n, 1);
        std::vector<int> full(32, '#');
        int count = n;
        EXPECT_TRUE(get(full, count, false));
        EXPECT_EQ(count, n);
        EXPECT_EQ(full[static_cast<std::size_t>(n)], '#');  // no terminator, nothing beyond
        EXPECT_NE(full[0], '#');

        std::vector<int> small(32, '#');
        count = n - 1;
        EXPECT_FALSE(get(small, count, false));
        EXPECT_EQ(count, n);
        EXPECT_EQ(small, std::vector<int>(32, '#'));
    }
}

}  // namespace
}  // namespace test
