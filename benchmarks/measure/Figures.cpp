/*
 * Prints named figures as JSON and finds the median of samples.
 */
#include "benchmarks/measure/Figures.h"

#include <QJsonDocument>
#include <algorithm>
#include <iostream>

namespace parvelo::benchmarks {

void print(const Figures& figures)
{
    std::cout << QJsonDocument(figures).toJson(QJsonDocument::Compact).toStdString() << std::endl;
}

double median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    // An even count gives the upper middle sample: 3, 1, 4, 2 gives 3. An empty list throws.
    return samples.at(samples.size() / 2);
}

} // namespace parvelo::benchmarks
