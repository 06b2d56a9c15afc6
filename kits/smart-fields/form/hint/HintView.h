#pragma once

#include "kits/design/views/Uncoverable.h"
#include "kits/smart-fields/form/hint/HintViewsFactory.h"
#include "kits/smart-fields/form/hint/IHintViewBehavior.h"

#include <memory>

namespace parvelo::fields {

/// A hint of any content, which gives way to a text while there is an error to show.
class HintView : public ui::View, public IErrorDisplayable, public design::Uncoverable {
public:
    enum class State { error, normal };

    /// Becomes the parent of `normalHintView`.
    HintView(QWidget* normalHintView, std::shared_ptr<IHintViewsFactory> hintFactory);

    [[nodiscard]] State state() const { return m_state; }

    void showError(const QString& message) override;
    void hideError() override;

private:
    void setState(State state);

    QWidget* m_normalHintView;
    HintTextView* m_errorHintView = nullptr;
    std::shared_ptr<IHintViewsFactory> m_hintFactory;
    State m_state = State::normal;
};

} // namespace parvelo::fields
