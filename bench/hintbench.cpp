// The conflict hint of one change, in processor time: with this computer's
// listings read anew for every hint (the most a change can cost, since they
// are read at most once a second) and from the listings read before.
#include "conflicthints.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A clock that moves a second at each reading makes every hint read again.
ConflictHints Hints(bool readEveryTime)
{
    auto now = std::make_shared<qint64>(0);
    return ConflictHints(HostResources(QStringLiteral("/proc/ioports"), QStringLiteral("/proc/interrupts"),
                                       [now, readEveryTime] { return readEveryTime ? *now += 1000 : *now; }));
}

// The hint of one choice or of another, in turn.
using HintOf = QString (*)(ConflictHints &hints, bool other);

QString AddressHint(ConflictHints &hints, bool other)
{
    return hints.AddressHint(other ? 0x3F8 : 0x2F8);
}

QString InterruptHint(ConflictHints &hints, bool other)
{
    return hints.InterruptHint(other ? 3 : 4);
}

void Hint(benchmark::State &state, HintOf hintOf, bool readEveryTime)
{
    ConflictHints hints = Hints(readEveryTime);
    bool other = false;
    for (auto _ : state) {
        QString hint = hintOf(hints, other);
        benchmark::DoNotOptimize(hint.constData());
        other = !other;
    }
}

} // namespace

BENCHMARK_CAPTURE(Hint, AddressRead, AddressHint, true);
BENCHMARK_CAPTURE(Hint, AddressCached, AddressHint, false);
BENCHMARK_CAPTURE(Hint, InterruptRead, InterruptHint, true);
BENCHMARK_CAPTURE(Hint, InterruptCached, InterruptHint, false);

BENCHMARK_MAIN();
