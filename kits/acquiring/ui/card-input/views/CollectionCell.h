#pragma once

#include "kits/acquiring/ui/card-input/views/HighlightingCell.h"
#include "kits/design/cells/Configurable.h"
#include "kits/design/cells/Reusable.h"
#include "kits/design/layout/Pinning.h"

namespace parvelo::acquiring {

/// A tappable row filled by one content view.
template <class Content>
requires design::Configurable<Content> && design::Reusable<Content>
class CollectionCell : public HighlightingCell {
public:
    using Configuration = typename Content::Configuration;

    explicit CollectionCell(QWidget* parent = nullptr)
        : HighlightingCell(parent)
    {
        m_content->setParent(this);
        design::pinToSuperview(*m_content);
    }

    [[nodiscard]] Content& content() const { return *m_content; }

    void configure(const Configuration& configuration) { m_content->configure(configuration); }
    void prepareForReuse() { m_content->prepareForReuse(); }

private:
    Content* m_content = new Content;
};

} // namespace parvelo::acquiring
