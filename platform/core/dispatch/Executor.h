#pragma once

#include <QString>

#include <functional>
#include <utility>

namespace parvelo {

/// What stands behind a `DispatchQueue`: decides when and where its work runs.
class Executor {
public:
    using Work = std::function<void()>;

    explicit Executor(QString label)
        : m_label(std::move(label))
    {
    }
    virtual ~Executor() = default;

    [[nodiscard]] const QString& label() const { return m_label; }

    [[nodiscard]] virtual bool isCurrent() const = 0;
    virtual void submit(Work work, bool barrier) = 0;
    /// Only called where the executor is not current.
    virtual void runAndWait(const Work& work, bool barrier) = 0;
    /// Runs `work` on the calling thread if its turn would begin at once, else submits it; never waits.
    virtual void runNowOrSubmit(Work work) { submit(std::move(work), false); }

private:
    QString m_label;
};

} // namespace parvelo
