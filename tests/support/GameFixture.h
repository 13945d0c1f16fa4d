#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeClock.h"
#include "window/KarutaWindow.h"

// The real main window, opened offscreen with a fake clock, a seeded random
// source and a recorder in place of the unhandled-exception report.
class GameFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void PressStart();
    // The handler's result.
    bool PressCard(int64_t slot);
    void Tick();
    // The slot holding the prompt's poem, and one that does not.
    int64_t RightSlot() const;
    int64_t WrongSlot() const;
    // Starts a round and answers it with the right card after `seconds`.
    void PlayRightRound(double seconds);
    std::string Prompt() const;
    int MessageWindowCount() const;
    // The judgement mark as the player sees it on MyCanvas: "circle",
    // "cross", "nothing" or "something red".
    std::string Mark() const;

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::vector<std::string> reports;
    Ref<KarutaWindowClass> window;
};
