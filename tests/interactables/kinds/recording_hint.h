/*
 * Stands in for a hint popup: it stores the type, counts the rows and notes a fade-out, while
 * position, size and error calls change nothing. Setters return the hint itself, so chained calls
 * work as on a real popup.
 */
#pragma once

#include "level/feedback/ui_hint.h"

namespace Game {

/// A hint popup that remembers what its provider did to it.
class RecordingHint final : public UIHint {
public:
    UIHintType Type = UIHintType::None;
    int Rows = 0;
    bool IsFadedOut = false;

    UIHint& SetType(UIHintType type) override {
        Type = type;
        return *this;
    }
    UIHintType GetHintType() const override { return Type; }
    UIHint& SetPosition(Vector3) override { return *this; }
    UIHint& AddRow(const UIRowDefinition&) override { return AddOne(); }
    UIHint& AddRow(const UIRowDefinitionNegative&) override { return AddOne(); }
    UIHint& AddRow(const UIRowDefinitionMixed&) override { return AddOne(); }
    UIHint& AddRow(const UIRowDefinitionSlash&) override { return AddOne(); }
    UIHint& AddRow(const UIRowDefinitionWorker&) override { return AddOne(); }
    UIHint& AddRow(const UIRowDefinitionQuestion&) override { return AddOne(); }
    UIHint& FitToScreen() override { return *this; }
    UIHint& SetSmallHint() override { return *this; }
    UIHint& SetMediumHint() override { return *this; }
    UIHint& SetNormalHint() override { return *this; }
    UIHint& SetErrorAnimation() override { return *this; }
    // The callback is dropped without being run, so code that waits for the end of the fade will
    // not go on under this recorder.
    UIHint& FadeVeryFastOut(std::function<void()>) override {
        IsFadedOut = true;
        return *this;
    }

private:
    UIHint& AddOne() {
        ++Rows;
        return *this;
    }
};

}  // namespace Game
