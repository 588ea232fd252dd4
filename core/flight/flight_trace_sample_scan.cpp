/*
 * Reads the samples array of a compact trace in one forward pass, without building a JSON tree.
 * Run calls Sample for each object, which goes through Series, Reading and Number, and they all
 * advance one shared cursor and add to one shared value count. The first mismatch travels up as
 * false, and the caller then gets no list at all rather than a partial one.
 */
#include "core/flight/flight_trace_sample_scan.h"

#include <algorithm>
#include <cstring>

namespace kavo::core {

namespace {

// The smallest sample the writer produces, to size the list before reading it.
constexpr std::size_t kSmallestSampleBytes = 180;

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

class CompactSampleScanner {
  public:
    CompactSampleScanner(std::string_view text, const JsonLimits& limits, std::uint64_t budget)
        : text_(text), limits_(limits), budget_(budget) {}

    bool Run(std::vector<FlightTraceSample>& samples) {
        if (!Literal("[") || !CountValue()) return false;
        samples.reserve(std::min<std::size_t>(limits_.maxArrayElements,
                                              text_.size() / kSmallestSampleBytes + 1));
        if (!Literal("]")) {
            for (;;) {
                // Tested before the element is added, so an array of exactly maxArrayElements
                // still passes.
                if (samples.size() >= limits_.maxArrayElements) return false;
                const FlightTraceSample* previous = samples.empty() ? nullptr : &samples.back();
                FlightTraceSample& sample = samples.emplace_back();
                // The sample is filled in place, so a failure leaves a half-read element in the
                // list; the whole list must then be dropped.
                if (!Sample(sample, previous)) return false;
                if (Literal("]")) break;
                if (!Literal(",")) return false;
            }
        }
        if (!Literal("}")) return false;
        for (; position_ < text_.size(); ++position_) {
            const char c = text_[position_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
        }
        return true;
    }

  private:
    // Moves the cursor only on a full match, so callers can try "]" and then "," at the same
    // place. The length test comes first so that memcmp stays inside the text.
    bool Literal(std::string_view expected) noexcept {
        if (text_.size() - position_ < expected.size() ||
            std::memcmp(text_.data() + position_, expected.data(), expected.size()) != 0) {
            return false;
        }
        position_ += expected.size();
        return true;
    }

    // `"key":`, as the writer puts it.
    bool Key(std::string_view key) noexcept {
        // The 3 stands for two quotes and a colon: `"t":` takes 1 + 3 = 4 bytes. The key is
        // compared byte for byte, so one spelt with escapes does not match.
        if (text_.size() - position_ < key.size() + 3 || text_[position_] != '"' ||
            std::memcmp(text_.data() + position_ + 1, key.data(), key.size()) != 0 ||
            text_[position_ + 1 + key.size()] != '"' || text_[position_ + 2 + key.size()] != ':') {
            return false;
        }
        position_ += key.size() + 3;
        return true;
    }

    // Arrays, objects, numbers and nulls each cost one; keys cost nothing. With a budget of 3 the
    // third value passes and the fourth fails.
    bool CountValue() noexcept { return ++values_ <= budget_; }

    void SkipDigits() noexcept {
        while (position_ < text_.size() && IsDigit(text_[position_])) ++position_;
    }

    bool DigitHere() const noexcept {
        return position_ < text_.size() && IsDigit(text_[position_]);
    }

    // One number token of JSON's grammar, converted as the tree reader converts it.
    bool Number(double& out) noexcept {
        const std::size_t start = position_;
        if (position_ < text_.size() && text_[position_] == '-') ++position_;
        if (!DigitHere()) return false;
        // A leading zero ends the integer part. For "012" the token is just "0", and the caller
        // then fails on the "1" where it expects a separator or a closing mark.
        if (text_[position_] == '0') {
            ++position_;
        } else {
            SkipDigits();
        }
        if (position_ < text_.size() && text_[position_] == '.') {
            ++position_;
            // A point or an exponent needs at least one digit after it, so "1." and "1e+" are
            // refused.
            if (!DigitHere()) return false;
            SkipDigits();
        }
        if (position_ < text_.size() && (text_[position_] == 'e' || text_[position_] == 'E')) {
            ++position_;
            if (position_ < text_.size() && (text_[position_] == '+' || text_[position_] == '-')) {
                ++position_;
            }
            if (!DigitHere()) return false;
            SkipDigits();
        }
        // The length covers the whole token, with its sign and exponent.
        if (position_ - start > limits_.maxNumberChars) return false;
        const std::optional<double> value = ParseJsonNumber(text_.substr(start, position_ - start));
        if (!value) return false;
        out = *value;
        return CountValue();
    }

    bool Reading(std::optional<double>& out) noexcept {
        // A null is an absent reading, yet it still counts as a value, as the array slot it fills
        // does.
        if (Literal("null")) {
            out.reset();
            return CountValue();
        }
        double value = 0;
        if (!Number(value)) return false;
        out = value;
        return true;
    }

    bool Series(std::vector<std::optional<double>>& out, std::size_t widthHint) {
        if (!Literal("[") || !CountValue()) return false;
        // The empty array is settled before the loop, so a reading must follow each comma and
        // "[1,]" fails. "[1,null]" costs three values: the array and its two elements.
        if (Literal("]")) return true;
        out.reserve(widthHint);
        for (;;) {
            if (out.size() >= limits_.maxArrayElements) return false;
            if (!Reading(out.emplace_back())) return false;
            if (Literal("]")) return true;
            if (!Literal(",")) return false;
        }
    }

    bool Sample(FlightTraceSample& sample, const FlightTraceSample* previous) {
        // "t" is read apart from the table because it must be a number; null is refused here.
        if (!Literal("{") || !CountValue() || !Key("t") || !Number(sample.t)) return false;
        for (const FlightTraceSampleMember& member : kFlightTraceSampleMembers) {
            if (!Literal(",") || !Key(member.key)) return false;
            // Each table row sets exactly one of its two member pointers, so a null series means
            // that reading can be used.
            if (member.series != nullptr) {
                const std::size_t hint =
                    previous != nullptr ? (previous->*member.series).size() : 0;
                if (!Series(sample.*member.series, hint)) return false;
            } else if (!Reading(sample.*member.reading)) {
                return false;
            }
        }
        // A member beyond the table leaves a comma here and fails, just as a missing or reordered
        // one fails at its key.
        return Literal("}");
    }

    std::string_view text_;
    // Held by reference, so the caller's limits must outlive the scanner.
    const JsonLimits& limits_;
    std::uint64_t budget_ = 0;
    std::uint64_t values_ = 0;
    // Never passes text_.size(), which keeps the unsigned "bytes left" subtractions from wrapping.
    std::size_t position_ = 0;
};

}  // namespace

std::optional<std::vector<FlightTraceSample>> ScanCompactTraceSamples(std::string_view text,
                                                                      const JsonLimits& limits,
                                                                      std::uint64_t valueBudget) {
    std::vector<FlightTraceSample> samples;
    if (!CompactSampleScanner(text, limits, valueBudget).Run(samples)) return std::nullopt;
    return samples;
}

}  // namespace kavo::core
