// The pacing a run can fix for itself: the steps of a display of a chosen
// refresh rate, held within the range the display's own rate is held to.
#include <gtest/gtest.h>

#include "platform/SexyAppBase.h"
#include "support/HeadlessApp.h"

TEST(SexyAppBasePacing, AFixedRateIsHeldBetween60And100AndSetsTheStepsFraction) {
    Sexy::SexyAppBase app;
    StartHeadless(app);
    struct Case {
        int rate;
        int expectedRate;
    };
    for (Case c : {Case{60, 60}, Case{75, 75}, Case{100, 100}, Case{144, 100}, Case{30, 60},
                   Case{0, 60}, Case{-5, 60}}) {
        app.FixRefreshRate(c.rate);
        EXPECT_EQ(app.GetRefreshRate(), c.expectedRate) << c.rate;
        EXPECT_FLOAT_EQ(app.GetUpdateFraction(), 100.0f / static_cast<float>(c.expectedRate))
            << c.rate;
    }
}
