/*
 * Works out a formula while reading it, with no tree in between. `Sum` calls `Product` and that
 * calls `Factor`, which makes `*` and `/` bind tighter than `+` and `-`; a bracket leads from
 * `Factor` back to `Sum`. They all consume the same `rest` from the front.
 */
#include "engine/content/Formula.h"

#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/Text.h"

namespace Engine {
namespace {

struct FormulaReader {
    bool Take(char symbol) {
        // Trims even when the symbol does not match, because `from_chars` in `Factor` skips no
        // spaces.
        rest = Trim(rest);
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(1);
        return true;
    }

    double Sum() {
        // Works from left to right, so `8 - 3 - 2` is 3.
        for (double value = Product();;) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take('*')) {
                value *= Factor();
            } else if (Take('/')) {
                value /= Factor();
            } else {
                return value;
            }
        }
    }

    double Factor() {
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const double value = Sum();
            if (!Take(')')) Fail();
            return value;
        }
        if (Take('$')) {
            const auto end = std::ranges::find_if_not(rest, [](unsigned char letter) { return std::isalnum(letter); });
            const std::string_view name(rest.begin(), end);
            rest.remove_prefix(name.size());
            return valueOf(name);
        }
        double value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) Fail();
        rest.remove_prefix(end - rest.data());
        return value;
    }

    [[noreturn]] void Fail() const { formula.Fail(fmt::format("cannot work out '{}'", formula.text)); }

    const ContentNode& formula;
    const std::function<double(std::string_view)>& valueOf;
    // Skips the leading `=`, so the text must not be empty. It is read from `formula`, which has
    // to be declared earlier.
    std::string_view rest = std::string_view(formula.text).substr(1);
};

}  // namespace

double EvaluateFormula(const ContentNode& formula, const std::function<double(std::string_view)>& valueOf) {
    FormulaReader reader{formula, valueOf};
    const double value = reader.Sum();
    // Refuses leftovers, such as the `2` in `=1 2`, and results like that of `=1 / 0`.
    if (!reader.rest.empty() || !std::isfinite(value)) reader.Fail();
    return value;
}

}  // namespace Engine
