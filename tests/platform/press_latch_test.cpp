// The latch behind the polled buttons and keys: short taps are seen once, and a press the poll
// already saw is not counted again when its event arrives late.
#include "platform/press_latch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
#include <string>
#include <vector>

#include "platform/window_system.h"

namespace nv {
namespace {

// One step of a story: an event delivered to the application, a pump starting, or a poll
// with the state the server reports and the answer the latch must give.
struct Step {
    enum Kind { PressEvent, ReleaseEvent, Pump, Poll } kind;
    bool serverDown = false;
    bool expected = false;
};

struct Story {
    std::string name;
    std::vector<Step> steps;
};

void Deliver(QEvent::Type type) {
    QObject receiver;
    QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&receiver, &event);
}

TEST(PressLatch, AnswersEachStoryAsThePassesShouldSeeIt) {
    const std::vector<Story> stories = {
        {"a tap between two polls is seen once",
         {{Step::Pump},
          {Step::PressEvent},
          {Step::ReleaseEvent},
          {Step::Poll, false, true},
          {Step::Poll, false, false}}},
        {"a tap not polled in its own pass is stale after the next pump",
         {{Step::Pump},
          {Step::PressEvent},
          {Step::ReleaseEvent},
          {Step::Pump},
          {Step::Poll, false, false}}},
        {"a press polled down is not counted again when its event comes later",
         {{Step::Pump},
          {Step::Poll, true, true},
          {Step::Poll, false, false},
          {Step::Pump},
          {Step::PressEvent},
          {Step::ReleaseEvent},
          {Step::Poll, false, false}}},
        {"after the release event the next tap counts again",
         {{Step::Pump},
          {Step::Poll, true, true},
          {Step::PressEvent},
          {Step::ReleaseEvent},
          {Step::Pump},
          {Step::PressEvent},
          {Step::ReleaseEvent},
          {Step::Poll, false, true}}},
        {"a held key answers down on every poll",
         {{Step::Pump},
          {Step::PressEvent},
          {Step::Poll, true, true},
          {Step::Poll, true, true},
          {Step::Pump},
          {Step::Poll, true, true}}},
    };
    for (const Story& story : stories) {
        PressLatch latch;
        int stepIndex = 0;
        for (const Step& step : story.steps) {
            switch (step.kind) {
                case Step::PressEvent:
                    Deliver(QEvent::KeyPress);
                    break;
                case Step::ReleaseEvent:
                    Deliver(QEvent::KeyRelease);
                    break;
                case Step::Pump:
                    latch.Clear();
                    break;
                case Step::Poll:
                    EXPECT_EQ(latch.Key(vk::kReturn, step.serverDown), step.expected)
                        << story.name << ", step " << stepIndex;
                    break;
            }
            ++stepIndex;
        }
    }
}

}  // namespace
}  // namespace nv
