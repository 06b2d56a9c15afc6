#pragma once

#include "platform/core/json/JsonReader.h"

#include <QByteArray>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace parvelo::test {

/// Reads a body, puts the value to its first use, and tells whether there was a value.
using Read = std::function<bool(const QByteArray&)>;

struct Decoder {
    std::string name;
    QByteArray soundBody;
    Read read;
};

/// Each decoder must accept its sound body, come through all its mutants, and refuse at least one of them.
/// The mutants are always the same, unless `--gtest_random_seed` asks for others.
void expectSurvival(const std::vector<Decoder>& decoders);

/// Reads a JSON record and hands it to `use`.
template <class T>
Read record(std::function<void(const T&)> use = [](const T&) {})
{
    return [use](const QByteArray& body) {
        const auto value = decodeJson<T>(body);
        if (value)
            use(*value);
        return value.has_value();
    };
}

/// For a record that is stored or sent on: whatever was accepted must be written so that it reads back the same.
template <class T>
void expectRoundTrip(const T& value)
{
    const QByteArray written = Json(value).serialize();
    const auto reread = decodeJson<T>(written);
    ASSERT_TRUE(reread) << written.constData();
    EXPECT_EQ(Json(*reread).serialize(), written);
}

} // namespace parvelo::test
