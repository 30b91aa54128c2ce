/*
 * Turns plain values into text and back without regard to the locale. ObjectValueToString writes
 * dates itself and visits the scalar that other types supply. TryParse sends dates to ParseDate
 * and the rest to ParseScalar, whose result the type's own setter must still accept. Dates are in
 * UTC in both directions.
 */
#include "framework/json/JsonScalars.h"

#include <ctime>

#include "engine/core/Text.h"
#include "framework/json/Json.h"
#include "platform/text/Unicode.h"

namespace Nembril::JsonScalars {
namespace {

constexpr const char* SortableDate = "%Y-%m-%dT%H:%M:%S";

std::string DateText(DateTime date) {
    // Rounding down matters before 1970: half a second before the epoch becomes second -1, thus
    // 23:59:59 on the last day of 1969, where truncation would give midnight of the next day.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(date).time_since_epoch().count();
    std::tm parts{};
    // Writes into the caller's own buffer, unlike gmtime, whose shared result other threads could
    // overwrite.
    gmtime_r(&seconds, &parts);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), SortableDate, &parts)};
}

}  // namespace

std::optional<DateTime> ParseDate(const std::string& text) {
    // A form counts only if the whole text is used up, so "2027-01-15" fails the first two, which
    // want a time, and matches the third.
    for (const char* format : {SortableDate, "%Y-%m-%d %H:%M:%S", "%Y-%m-%d", "%m/%d/%Y %H:%M:%S", "%m/%d/%Y",
                               "%a, %d %b %Y %H:%M:%S GMT"}) {
        std::tm parts{};
        const char* rest = strptime(text.c_str(), format, &parts);
        if (!rest) continue;
        std::chrono::duration<double> fraction{0};
        if (*rest == '.') {
            // The view keeps the point, so ".25" parses directly as 0.25 of a second.
            const std::string_view digits(rest, 1 + std::strspn(rest + 1, "0123456789"));
            fraction = std::chrono::duration<double>(ParseNumber<double>(digits).value_or(0));
            rest += digits.size();
        }
        std::tm zone{};
        if (*rest != '\0') rest = strptime(rest, "%z", &zone);
        if (!rest || *rest != '\0') continue;

        // The offset stays 0 when no zone is given. For 10:00:00+0200 it is 7200 seconds, and
        // subtracting it gives 08:00:00 UTC. timegm ignores the local zone, which mktime would
        // apply.
        const std::chrono::seconds time(timegm(&parts) - zone.tm_gmtoff);
        // The clock's finer unit cannot count this many seconds, and the conversion below would
        // overflow. The bound also leaves a whole second free for the fraction.
        if (std::chrono::abs(time) >= std::chrono::floor<std::chrono::seconds>(DateTime::duration::max())) break;
        return DateTime(time) + std::chrono::round<DateTime::duration>(fraction);
    }
    return std::nullopt;
}

namespace {

/// Also takes what accountants write: "(1,234.5)", "12-" and the currency sign.
template <class Real>
std::optional<Scalar> ParseReal(std::string_view text) {
    constexpr std::string_view currency = "\u00a4";
    std::string plain(Trim(text));
    if (const auto sign = plain.find(currency); sign != std::string::npos) plain.erase(sign, currency.size());
    // A comma only groups digits and is no decimal point: "1,234.5" becomes 1234.5, and "1,5"
    // becomes 15.
    std::erase(plain, ',');
    if (plain.starts_with('(') && plain.ends_with(')')) {
        plain = '-' + plain.substr(1, plain.size() - 2);
    } else if (plain.ends_with('-') || plain.ends_with('+')) {
        // Brings the last character to the front, so "12-" becomes "-12".
        std::ranges::rotate(plain, plain.end() - 1);
    }
    return ParseNumber<Real>(plain);
}

std::optional<Scalar> ParseScalar(const TypeInfo& type, std::string_view text) {
    switch (type.kind) {
        case TypeKind::Text: return std::string(text);
        case TypeKind::Bool: return ParseBool(text);
        case TypeKind::Float: return type.Is<float>() ? ParseReal<float>(text) : ParseReal<double>(text);
        case TypeKind::Enum:
            // A text that names no member falls through to the numbers below, so an enumeration
            // can also be given by its value.
            if (const auto* member = type.FindEnumerator(text)) return member->value;
            break;
        case TypeKind::Character:
            if (std::size_t end = 0; !text.empty()) {
                const auto character = ::Platform::Unicode::ReadCodePoint(text, end);
                // The one code point must fill the text: "A" gives 65, while "65" has two
                // characters and is read as a number.
                if (character && end == text.size()) return static_cast<std::int64_t>(*character);
            }
            break;
        default: break;
    }
    // Signed comes first for the sake of negative numbers; only values above the signed range,
    // such as 18446744073709551615, need the unsigned attempt.
    if (const auto number = ParseNumber<std::int64_t>(text)) return number;
    return ParseNumber<std::uint64_t>(text);
}

}  // namespace

std::string ObjectValueToString(Value value) {
    if (!value) return "null";
    const TypeInfo& type = *value.type;
    if (type.Is<DateTime>()) return DateText(*value.As<DateTime>());
    if (!type.getScalar) return Json::Escape(type.name);

    return std::visit(
        [&]<class T>(const T& scalar) -> std::string {
            if constexpr (std::is_same_v<T, std::string>) {
                return Json::Escape(scalar);
            } else if constexpr (std::is_floating_point_v<T>) {
                // These spellings are set here because fmt would write "nan" and "inf".
                if (std::isnan(scalar)) return "NaN";
                if (std::isinf(scalar)) return scalar > 0 ? "Infinity" : "-Infinity";
                return fmt::format("{}", scalar);
            } else {
                return type.kind == TypeKind::Enum ? EnumText(type, scalar) : fmt::format("{}", scalar);
            }
        },
        type.getScalar(value.data));
}

bool TryParse(Value value, std::string_view text) {
    if (value.type->Is<DateTime>()) {
        const auto date = ParseDate(std::string(Trim(text)));
        if (date) *value.As<DateTime>() = *date;
        return date.has_value();
    }
    const auto scalar = ParseScalar(*value.type, text);
    return scalar && value.type->setScalar && value.type->setScalar(value.data, *scalar);
}

}  // namespace Nembril::JsonScalars
