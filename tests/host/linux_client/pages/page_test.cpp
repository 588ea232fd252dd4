#include "host/linux_client/pages/page.h"

#include <gtest/gtest.h>

namespace kavo::host::linux_client {
namespace {

// Which live samples a page follows although it may not be current: the rule Performance's
// rows and Power & Freq share.
TEST(PageSample, FollowsWhileLiveAndShownRecordedOrAutomated) {
    constexpr int kPage = 7;
    const struct {
        bool live;
        bool automation;
        int current;
        std::optional<int> recorded;
        bool follows;
    } cases[] = {
        {true, false, kPage, std::nullopt, true},    // current
        {true, false, 0, kPage, true},               // recorded while another is shown
        {true, true, 0, std::nullopt, true},         // automation, any page
        {true, false, 0, std::nullopt, false},       // another page current
        {true, false, 0, 3, false},                  // another page recorded
        {false, false, kPage, std::nullopt, false},  // current but the window is not live
    };
    const core::SystemSnapshot sample;
    for (const auto& c : cases) {
        PageSample pass{sample, sample};
        pass.live = c.live;
        pass.automation = c.automation;
        pass.currentPage = c.current;
        pass.recordedPage = c.recorded;
        EXPECT_EQ(pass.Follows(kPage), c.follows)
            << c.live << c.automation << c.current << c.recorded.value_or(-1);
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
