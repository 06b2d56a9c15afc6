/*
 * Shows one value in a wrapping label, over a background that the sheet around the list shares. A
 * table may use the cell again for another value, so prepareForReuse empties the label before
 * configure fills it.
 */
#include "kits/smart-fields/form/suggest/picker/DataListTableViewCell.h"

#include "kits/design/colors/SmartFieldsColors.h"
#include "kits/design/layout/Pinning.h"
#include "platform/ui/drawing/Font.h"

#include <QMargins>

namespace parvelo::fields {

namespace {

constexpr int fontSize = 17;
// The alpha byte is zero, but QColor takes a QRgb as opaque.
constexpr QRgb darkBackground = 0x1C1C1E;
constexpr QMargins textInsets{16, 16, 16, 16};

} // namespace

ui::Color dataListBackground()
{
    return {QColor(Qt::white), QColor(darkBackground)};
}

DataListTableViewCell::DataListTableViewCell(QWidget* parent)
    : View(parent)
    , m_label(new ui::Label(this))
{
    setBackgroundColor(dataListBackground());
    m_label->setFont(ui::systemFont(fontSize));
    m_label->setTextColor(design::smartFieldsPrimaryText());
    m_label->setNumberOfLines(0);
    design::pinToSuperview(*m_label, textInsets);
}

void DataListTableViewCell::configure(const QString& text)
{
    m_label->setText(text);
}

void DataListTableViewCell::prepareForReuse()
{
    m_label->setText({});
}

} // namespace parvelo::fields
