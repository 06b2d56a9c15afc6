#pragma once

#include "kits/acquiring/ui/card-input/requisites/UITextFieldCardRequisites.h"
#include "kits/acquiring/ui/controls/InputViewStatus.h"
#include "platform/ui/controls/View.h"

#include <QHBoxLayout>
#include <initializer_list>

namespace parvelo::acquiring {

/// A row with a raised, rounded card across it.
class CardShapedCell : public ui::View {
public:
    /// With the room that the card's shadow needs.
    static constexpr int rowHeight = 80;

    [[nodiscard]] const ui::View& viewSeparator() const { return *m_viewSeparator; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    static constexpr int itemSpacing = 12;

    explicit CardShapedCell(QWidget* parent);

    /// The card's content, from left to right.
    [[nodiscard]] QHBoxLayout& row() const { return *m_row; }
    /// A field for the CVC, which hides what is typed.
    [[nodiscard]] static UITextFieldCardRequisites* makeCvcField();
    /// Colours the fields and the line under them, which shows only for an error.
    void showStatus(InputFieldStatus status, std::initializer_list<ui::TextField*> fields);

private:
    QHBoxLayout* m_row = new QHBoxLayout;
    ui::View* m_viewSeparator = new ui::View;
};

} // namespace parvelo::acquiring
