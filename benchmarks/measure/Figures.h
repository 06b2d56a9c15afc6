#pragma once

#include <QJsonObject>
#include <vector>

namespace parvelo::benchmarks {

/// What one run of a program has measured, by name.
using Figures = QJsonObject;

/// Writes them as the line of JSON that `report.py` reads.
void print(const Figures& figures);

/// Of at least one sample.
[[nodiscard]] double median(std::vector<double> samples);

} // namespace parvelo::benchmarks
