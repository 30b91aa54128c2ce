/*
 * Turns a list of weights into a random number of coins. GenerateCoinAmount makes the draw and
 * CoinAmountFor walks the weights with it, so the outcome of a known draw can be had without
 * chance.
 */
#include "game/enemies/CoinChance.h"

#include <fmt/ranges.h>

#include "game/Game.h"

namespace Tarnwick {

CoinChance CoinChance::Lerp(const CoinChance& chance1, const CoinChance& chance2, float a) {
    // The result is as long as the shorter list; weights beyond that are dropped.
    std::vector<float> chances(std::min(chance1.Chances().size(), chance2.Chances().size()));
    for (std::size_t i = 0; i < chances.size(); ++i) chances[i] = Engine::Lerp(chance1[i], chance2[i], Clamp01(a));
    return CoinChance(std::move(chances));
}

void CoinChance::SetNewChance(std::vector<float> chances) {
    if (chances.size() < CoinsOnChance.size()) {
        EngineLog::Error("provided to coin chances a chance array of length {0}, but required is {1}!", chances.size(),
                         CoinsOnChance.size());
    }
    _coinChances = std::move(chances);
}

int CoinChance::GenerateCoinAmount() const {
    return CoinAmountFor(Random().Range(0.f, 1.f));
}

int CoinChance::CoinAmountFor(float draw) const {
    int amount = 0;
    for (std::size_t i = 0; i < std::min(_coinChances.size(), CoinsOnChance.size()); ++i) {
        amount = CoinsOnChance[i];
        // With weights 0.5, 0.3, 0.2 and a draw of 0.7, about 0.2 is left after the first and -0.1
        // after the second, which gives one coin.
        draw -= _coinChances[i];
        if (draw <= 0.f) break;
    }
    return amount;
}

std::string CoinChance::ToString() const {
    return _coinChances.empty() ? "[]" : fmt::format("[{}];", fmt::join(_coinChances, ", "));
}

}  // namespace Tarnwick
