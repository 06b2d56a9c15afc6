#pragma once

#include "kits/smart-fields/formatting/conversion/ITextConvertable.h"

#include <QString>

namespace parvelo::fields {

/// One suggestion.
template <ITextConvertable Data, class UserInfo>
struct SFSuggestProviderElement {
    /// What is compared with the field's text.
    QString text;
    /// The value that the field takes.
    Data data;
    /// Whatever else the provider attaches.
    UserInfo userInfo;

    bool operator==(const SFSuggestProviderElement& other) const
    {
        return data == other.data && userInfo == other.userInfo;
    }
};

template <class T>
concept ISuggestProviderElement = requires(const T& element)
{
    QString(element.text);
    textOf(element.data);
    element.userInfo;
};

/// A suggestion that is nothing but a text.
using TextSuggestElement = SFSuggestProviderElement<QString, QString>;

[[nodiscard]] inline TextSuggestElement makeTextSuggest(const QString& text)
{
    return {.text = text, .data = text, .userInfo = text};
}

} // namespace parvelo::fields
