#include "kits/design/editing/BRMNumberEditor.h"

#include "kits/design/editing/RangeExists.h"
#include "platform/core/ProgrammingError.h"
#include "platform/core/text/Digits.h"
#include "platform/core/text/Regex.h"

#include <QPointer>
#include <QRegularExpression>

namespace parvelo::design {

namespace {

void checkFormat(const BRMNumberEditor::Format& format)
{
    if (format.decimalSeparator == format.groupingSeparator) {
        programmingError(QStringLiteral("BRMNumberEditor: separators should be different"));
    }
    if (format.decimalSeparator.size() != 1 || format.groupingSeparator.size() != 1) {
        programmingError(QStringLiteral("BRMNumberEditor: separators should include one symbol"));
    }
    if (format.minusSign.size() > 1) {
        programmingError(QStringLiteral("BRMNumberEditor: minus sign must not include more than one symbol"));
    }
}

QString correctValuePattern(const BRMNumberEditor::Format& format)
{
    QString pattern = QStringLiteral("[0-9]*");
    if (!format.minusSign.isEmpty()) {
        pattern.prepend(QRegularExpression::escape(format.minusSign) + u'?');
    }
    if (format.maximumFractionDigits > 0) {
        pattern += QStringLiteral("%1?[0-9]{0,%2}")
                       .arg(QRegularExpression::escape(format.decimalSeparator),
                            QString::number(format.maximumFractionDigits));
    }
    return pattern;
}

bool firstDigitIsZero(const QString& text)
{
    return digitsOnly(text).startsWith(u'0');
}

void show(const QPointer<ui::TextInput>& input, const QString& text, int caret)
{
    if (text == input->text() && caret > text.size()) {
        return;
    }
    input->setText(text);
    if (input) {
        input->setCaretPosition(caret);
    }
    if (input) {
        input->sendEditingChanged();
    }
}

} // namespace

BRMNumberEditor::BRMNumberEditor()
    : BRMNumberEditor(Format{})
{
}

BRMNumberEditor::BRMNumberEditor(Format format)
    : m_format(std::move(format))
    , m_correctValuePattern(correctValuePattern(m_format))
{
    checkFormat(m_format);
}

bool BRMNumberEditor::shouldChangeCharactersIn(ui::TextInput& input, ui::TextRange range,
                                               const QString& replacement) const
{
    return shouldChangeCharactersIn(input, {0, static_cast<int>(input.text().size())}, range, replacement);
}

bool BRMNumberEditor::shouldChangeCharactersIn(ui::TextInput& input, ui::TextRange availableRange, ui::TextRange range,
                                               const QString& replacement) const
{
    QString text = input.text();
    const QString before = text.mid(availableRange.location, availableRange.length);
    const int location = range.location - availableRange.location;
    if (!rangeExists(text, availableRange) || !rangeExists(before, {location, range.length})) {
        return false;
    }
    const QString edited = QString(before).replace(location, range.length, withOwnSymbols(replacement));
    if (edited.isEmpty() && replacement.isEmpty()) {
        return true;
    }
    if (const auto after = reformatted(edited)) {
        text.replace(availableRange.location, availableRange.length, *after);
        show(&input, text, availableRange.location + caretAfter(before, *after, location, replacement));
    }
    return false;
}

std::optional<Decimal> BRMNumberEditor::rawValueFor(const QString& text) const
{
    const QString sign = signOf(text);
    const QString number = text.mid(sign.size()).remove(m_format.groupingSeparator);
    if (!isAllDigits(QString(number).remove(m_format.decimalSeparator))) {
        return std::nullopt;
    }
    const auto value = Decimal::parse(QString(number).replace(m_format.decimalSeparator, QStringLiteral(".")));
    return value && !sign.isEmpty() ? -*value : value;
}

QString BRMNumberEditor::formattedStringFor(const Decimal& number) const
{
    const Decimal whole = number.rounded(0, Rounding::halfEven);
    return (whole.isNegative() ? m_format.minusSign : QString()) + grouped(whole.abs().toString());
}

QString BRMNumberEditor::withOwnSymbols(QString typed) const
{
    typed.replace(u'.', u',');
    typed.replace(u',', m_format.decimalSeparator);
    return typed.replace(u'-', m_format.minusSign);
}

QString BRMNumberEditor::signOf(const QString& text) const
{
    return text.startsWith(m_format.minusSign) ? m_format.minusSign : QString();
}

QString BRMNumberEditor::grouped(QString digits) const
{
    const int size = m_format.groupingSize;
    for (qsizetype position = digits.size() - size; size > 0 && position > 0; position -= size) {
        digits.insert(position, m_format.groupingSeparator);
    }
    return digits;
}

std::optional<QString> BRMNumberEditor::reformatted(QString text) const
{
    text.remove(m_format.groupingSeparator);
    if (!matchesWhole(text, m_correctValuePattern)) {
        return std::nullopt;
    }
    const QString integerPart = text.section(m_format.decimalSeparator, 0, 0);
    const QString decimalPart = text.mid(integerPart.size());
    if (integerPart == m_format.minusSign && decimalPart != m_format.decimalSeparator) {
        return text;
    }
    const QString sign = signOf(integerPart);
    const auto magnitude = parseInteger(u'0' + integerPart.mid(sign.size()));
    if (!magnitude || *magnitude > m_maximalIntegerPartValue) {
        return std::nullopt;
    }
    return sign + grouped(QString::number(*magnitude)) + decimalPart;
}

int BRMNumberEditor::caretAfter(const QString& before, const QString& after, int location, const QString& typed) const
{
    const QString sign = signOf(after);
    const bool isPaste = typed.size() > 1;
    if (isPaste || after == sign + u'0' + m_format.decimalSeparator) {
        return static_cast<int>(after.size());
    }
    const bool replacesLeadingZero =
        location == sign.size() + 1 && firstDigitIsZero(before) && !firstDigitIsZero(after);
    if (replacesLeadingZero && !typed.isEmpty()) {
        return location;
    }
    const auto separatorsUpTo = [this](const QString& text, qsizetype end) {
        return text.left(end).count(m_format.groupingSeparator);
    };
    const qsizetype end = location + typed.size();
    const qsizetype caret = end + separatorsUpTo(after, end) - separatorsUpTo(before, location);
    const bool isBeforeLeadingZero = caret <= sign.size() && firstDigitIsZero(after);
    return static_cast<int>(isBeforeLeadingZero ? caret + 1 : caret);
}

} // namespace parvelo::design
