#pragma once

#include "kits/acquiring/ui/card-input/requisites/CardShapedCell.h"
#include "platform/ui/controls/ActivityIndicator.h"

namespace parvelo::acquiring {

/// A page with a spinner in place of a card.
class LoadingCollectionViewCell : public CardShapedCell {
public:
    explicit LoadingCollectionViewCell(QWidget* parent = nullptr);

    [[nodiscard]] ui::ActivityIndicator& activityIndicator() const { return *m_activityIndicator; }

private:
    ui::ActivityIndicator* m_activityIndicator = new ui::ActivityIndicator;
};

} // namespace parvelo::acquiring
