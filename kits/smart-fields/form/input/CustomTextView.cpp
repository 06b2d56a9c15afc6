#include "kits/smart-fields/form/input/CustomTextView.h"

#include "platform/core/text/Graphemes.h"

namespace parvelo::fields {

namespace {

QString withCapitalFirstLetter(const QString& text)
{
    const QString first = graphemePrefix(text, 1);
    // One letter may become several, of which only the first is a capital: "ß" gives "Ss".
    const QString upper = first.toUpper();
    const QString capital = graphemePrefix(upper, 1);
    return capital + upper.mid(capital.size()).toLower() + text.mid(first.size());
}

} // namespace

void CustomTextView::setText(const QString& text)
{
    TextView::setText(capitalazedFirstLetter ? withCapitalFirstLetter(text) : text);
}

} // namespace parvelo::fields
