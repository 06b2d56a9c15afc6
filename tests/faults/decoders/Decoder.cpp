/*
 * Runs the reader of each decoder on its sound body and then on the mutants, counting the
 * refusals. A failed expectation does not stop the loop, so one run reports on all decoders.
 */
#include "tests/faults/decoders/Decoder.h"

#include "tests/faults/decoders/Mutator.h"

namespace parvelo::test {

void expectSurvival(const std::vector<Decoder>& decoders)
{
    for (const Decoder& decoder : decoders) {
        SCOPED_TRACE(decoder.name);
        EXPECT_TRUE(decoder.read(decoder.soundBody)) << "The sound body is refused, so its mutants prove little.";

        int refusals = 0;
        // A fresh Mutator per decoder keeps its mutants independent of the other rows in the table
        // and of their order.
        for (const QByteArray& mutant : Mutator(GTEST_FLAG_GET(random_seed)).mutants(decoder.soundBody)) {
            SCOPED_TRACE(mutant.toStdString());
            refusals += decoder.read(mutant) ? 0 : 1;
        }
        EXPECT_GT(refusals, 0);
    }
}

} // namespace parvelo::test
