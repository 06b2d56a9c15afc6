#pragma once

#include "platform/core/dispatch/Timer.h"
#include "platform/ui/animation/Animation.h"

#include <QObject>

namespace parvelo::ui {

/// One animation in progress: a child of its owner that deletes itself when it completes.
class RunningAnimation : public QObject {
public:
    RunningAnimation(QObject* owner, QString key, Timing timing, AnimationStep step, AnimationCompletion completion);
    ~RunningAnimation() override;

    /// The owner's animation with this key, unless it has been stopped.
    [[nodiscard]] static RunningAnimation* find(const QObject* owner, const QString& key);
    [[nodiscard]] static int count();

    void start();
    void stop();

private:
    void advance();
    void scheduleFrame(Seconds delay);
    void completeSoon(bool finished);
    void complete(bool finished);

    QString m_key;
    Timing m_timing;
    AnimationStep m_step;
    AnimationCompletion m_completion;
    Timer m_frameTimer;
    Seconds m_startTime{0};
    bool m_isOver = false;
};

} // namespace parvelo::ui
