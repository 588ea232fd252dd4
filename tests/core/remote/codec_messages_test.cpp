/*
 * Checks the remote protocol's messages at the level of whole texts. One test encodes sample
 * records and decodes them again for equality, and another pins exact texts, since a round trip
 * cannot notice a key that changed on both sides. The last two mark the border between input that
 * is tolerated and input that is refused. Encoders and decoders both return optionals, so a
 * failure shows as an empty result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/remote/control_messages.h"
#include "core/remote/payload_readers.h"
#include "core/remote/payloads.h"

namespace kavo::core::remote {
namespace {

// The step of 7 shares no factor with 256, so up to 256 bytes are all different and a swapped or
// shifted byte breaks equality. Larger sums wrap through the cast: with first 250 the second byte
// is 1.
std::vector<std::uint8_t> Bytes(std::size_t count, std::uint8_t first) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(first + i * 7);
    return bytes;
}

// Hides the record type behind two functions so that messages of different types fit in one array.
struct RoundTrip {
    const char* name;
    std::function<std::optional<std::string>()> encode;
    std::function<bool(std::string_view)> decodesEqual;
};

// Record is deduced from the sample and from both function pointers, so an encoder paired with
// another message's decoder does not compile. The record type needs operator==.
template <typename Record>
RoundTrip Case(const char* name, Record record, std::optional<std::string> (*encode)(const Record&),
               std::optional<Record> (*decode)(std::string_view)) {
    // Both lambdas capture by value, so each holds its own copy of the record and the result does
    // not depend on the caller's variables.
    return {name, [=] { return encode(record); },
            [=](std::string_view text) {
                // A text that does not decode counts as unequal, so the has_value check must come
                // before the dereference.
                const std::optional<Record> back = decode(text);
                return back.has_value() && *back == record;
            }};
}

ContentPayload SampleContent() {
    ContentPayload content;
    content.protocolVersion = 4;
    content.revision = 7;
    content.hostName = "Kitchen PC";
    content.hardwareModel = "ThinkCentre M90q";
    content.operatingSystem = "Debian GNU/Linux 12";
    content.edition = "Community";
    content.appVersion = "1.1.1";
    content.logicalProcessorCount = 16;
    content.cpuFrequencyDriver = "amd-pstate-epp";
    content.cpuBaseFrequencyHz = 3.2e9;
    content.providerHealth = "Native providers healthy";
    content.sampleIntervalSeconds = 0.5;
    // The devices mix absent and present capacities, and the quotes in "wired" force the writer to
    // escape them.
    content.devices = {{"cpu", "cpu", "Ryzen 7", "8 cores", std::nullopt},
                       {"disk.nvme0n1", "disk", "Samsung 980", "NVMe", 1.0e12},
                       {"net.eth0", "network", "Ethernet", "eth0 \"wired\"", std::nullopt}};
    // Holds a gap, an empty inner list and lists of different lengths, all of which must survive;
    // a gap that was dropped would make the first list two long.
    content.series = std::vector<std::vector<std::optional<double>>>{
        {1.5, std::nullopt, 3.0}, {}, {42.5}, {0.1, 0.2}};
    return content;
}

PerformancePayload SamplePerformance() {
    PerformancePayload performance;
    performance.revision = 7;
    // The largest unsigned 64-bit value. Read through a double it would be rounded to 2^64 and no
    // longer fit, so this fails unless the digits are read as an integer.
    performance.generation = 18446744073709551615u;
    performance.timestamp = 787654321.125;
    // The second device has no readings at all and must still keep its place between the other
    // two.
    performance.devices = {{12.5, std::nullopt, 1.0e9, 2048.0, 0.0},
                           {},
                           {.activityPercent = 3.5, .readBytesPerSecond = 1.0}};
    performance.processCount = 312;
    performance.processes = {{1, "systemd", 0.1, std::nullopt, 12345678.0},
                             {4242, "kavo-task-manager", 2.5, 0.0, std::nullopt}};
    performance.systemSeries = {23.4, 1.2, std::nullopt, 55.5};
    performance.cpuFrequencyHz = 3.6e9;
    performance.thermalReading = 61.5;
    performance.memoryAvailableBytes = 8.0e9;
    performance.swapUsedBytes = 0.0;
    performance.powerReading = 18.2;
    return performance;
}

TEST(RemoteMessages, EveryMessageReadsBackEqual) {
    PairingHello hello{
        HandshakeType::pairingHello, 4, Bytes(32, 1), Bytes(32, 2), "phone-1", "Ann's iPhone"};
    PairingAccept accept{HandshakeType::pairingAccept, 4, Bytes(32, 3), Bytes(32, 4)};
    PairingCredentials credentials{Bytes(32, 5), Bytes(32, 6), "mac-3f2a", "Kitchen PC"};
    // 0xFF bytes give '/' in base64, which the writer escapes.
    PairingGrant grant{HandshakeType::pairingGrant, std::vector<std::uint8_t>(48, 0xFF)};
    // With 31 bytes the base64 ends in two equal signs, with 32 in one and with 48 in none, so the
    // samples cover all three endings. Decoding does not insist on 32 bytes here.
    SessionHello sessionHello{HandshakeType::sessionHello, 4, Bytes(31, 7), "phone-1"};
    SessionAccept sessionAccept{HandshakeType::sessionAccept, Bytes(32, 8), "mac-3f2a"};
    // An empty byte list must come back as an empty list, not as a missing member.
    SessionProof proof{HandshakeType::sessionProof, {}};
    RefusalMessage refusal{MessageType::refusal, RefusalReason::revoked};
    SessionReady ready{MessageType::sessionReady, 4};
    HeartbeatMessage heartbeat{MessageType::heartbeat, 4, true};
    // DeviceSelectionMessage keeps its message type as a field, and the two samples use different
    // ones, so the type has to survive the round trip too.
    DeviceSelectionMessage selection{MessageType::a, "disk.nvme0n1"};
    DeviceSelectionMessage noSelection{MessageType::n, std::nullopt};

    std::vector<DetailRow> rows = {MakeDetailRow("Read speed", DetailUnit::bytesPerSecond, {}),
                                   MakeDetailRow("Type", DetailUnit::text, "SSD"),
                                   MakeDetailRow("Temp", DetailUnit::celsius, {})};
    // Adds a row for each unit value from 0 to 8, so a unit without a matching word in both
    // directions fails the comparison. A new unit needs a higher bound here.
    for (int unit = 0; unit <= 8; ++unit) {
        rows.push_back(MakeDetailRow("u", static_cast<DetailUnit>(unit), {}));
    }
    // Decoding cleans the title, as the lenient test shows. These samples are plain text that
    // cleaning leaves alone, so equality can hold.
    const DeviceDetailPayload detail = MakeDeviceDetailPayload(
        "disk.nvme0n1", 3, "Samsung 980", "NVMe", "Active time", rows, {1.0, std::nullopt, 2.5});
    const DeviceSeriesPayload series = MakeDeviceSeriesPayload(3, 12.25, {1.0, std::nullopt});
    // The first number of a series may be negative, unlike the generation of a performance
    // message, where -1 is refused further down.
    const DeviceSeriesPayload seriesWithoutValue = MakeDeviceSeriesPayload(-4, std::nullopt, {});

    const RoundTrip cases[] = {
        Case("pairing hello", hello, EncodePairingHello, DecodePairingHello),
        Case("pairing accept", accept, EncodePairingAccept, DecodePairingAccept),
        Case("pairing credentials", credentials, EncodePairingCredentials,
             DecodePairingCredentials),
        Case("pairing grant", grant, EncodePairingGrant, DecodePairingGrant),
        Case("session hello", sessionHello, EncodeSessionHello, DecodeSessionHello),
        Case("session accept", sessionAccept, EncodeSessionAccept, DecodeSessionAccept),
        Case("session proof", proof, EncodeSessionProof, DecodeSessionProof),
        Case("refusal", refusal, EncodeRefusal, DecodeRefusal),
        Case("session ready", ready, EncodeSessionReady, DecodeSessionReady),
        Case("heartbeat", heartbeat, EncodeHeartbeat, DecodeHeartbeat),
        Case("device selection", selection, EncodeDeviceSelection, DecodeDeviceSelection),
        Case("no device selection", noSelection, EncodeDeviceSelection, DecodeDeviceSelection),
        Case("content", SampleContent(), EncodeContentMessage, DecodeContentMessage),
        Case("performance", SamplePerformance(), EncodePerformanceMessage,
             DecodePerformanceMessage),
        Case("device detail", detail, EncodeDeviceDetailMessage, DecodeDeviceDetailMessage),
        Case("device series", series, EncodeDeviceSeriesMessage, DecodeDeviceSeriesMessage),
        Case("device series without value", seriesWithoutValue, EncodeDeviceSeriesMessage,
             DecodeDeviceSeriesMessage),
    };
    for (const RoundTrip& c : cases) {
        const std::optional<std::string> text = c.encode();
        // ASSERT is needed because the text is dereferenced on the next line. A mere mismatch uses
        // EXPECT, so the remaining messages are still tried.
        ASSERT_TRUE(text) << c.name;
        EXPECT_TRUE(c.decodesEqual(*text)) << c.name << ": " << *text;
    }
}

TEST(RemoteMessages, ExactWireTexts) {
    // These texts fix the key names, their order, the absence of spaces and the escaping. Changing
    // one changes what the other side of a connection receives.
    EXPECT_EQ(EncodeRefusal({MessageType::refusal, RefusalReason::full}),
              R"({"t":"r","r":"full"})");
    const std::optional<RefusalMessage> refusal = DecodeRefusal(R"({"t":"r","r":"full"})");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->messageType, MessageType::refusal);
    EXPECT_EQ(refusal->reason, RefusalReason::full);

    EXPECT_EQ(EncodePairingGrant({HandshakeType::pairingGrant, {0xFF, 0xFF, 0xFF}}),
              R"({"t":"pg","s":"\/\/\/\/"})");
    // An absent device leaves out its key d altogether instead of writing null.
    EXPECT_EQ(EncodeDeviceSelection({MessageType::c, std::nullopt}), R"({"t":"c"})");
    EXPECT_EQ(EncodeHeartbeat({MessageType::heartbeat, 4, false}), R"({"t":"h","v":4,"p":false})");
    EXPECT_EQ(EncodePairingHello({HandshakeType::pairingHello, 4, {1}, {2}, "d", "n"}),
              R"({"t":"ph","v":4,"k":"AQ==","n":"Ag==","d":"d","dn":"n"})");
    // Credentials carry no type member, unlike the other messages in this test.
    EXPECT_EQ(EncodePairingCredentials({{1}, {2}, "m", "h"}),
              R"({"tk":"AQ==","ik":"Ag==","m":"m","h":"h"})");
    // An empty byte list is still written, as an empty string, because the key itself is required
    // when reading.
    EXPECT_EQ(EncodeSessionAccept({HandshakeType::sessionAccept, {}, "m"}),
              R"({"t":"sa","n":"","m":"m"})");
}

TEST(RemoteMessages, LenientWhereTheProtocolIsLenient) {
    // Unknown members such as extra are ignored, whatever they hold. The version 1e10 is clamped
    // to 2147483647 instead of failing, and a key of one byte or an empty n is accepted, so a
    // caller that needs a fixed length must check it.
    const auto hello = DecodePairingHello(
        R"({"t":"ph","v":1e10,"k":"AQ==","n":"","d":"x","dn":"y","extra":[1,{}]})");
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->protocolVersion, 2147483647);
    EXPECT_EQ(hello->publicKey.size(), 1u);

    const auto v4 = DecodeSessionReady(R"({"t":"sr","v":4.0})");
    ASSERT_TRUE(v4);
    EXPECT_EQ(v4->protocolVersion, 4);

    // Any word of the enumeration passes; the caller dispatches on the peeked type first.
    const auto sessionAsPairing = DecodeSessionHello(R"({"t":"ph","v":4,"k":"","d":"x"})");
    ASSERT_TRUE(sessionAsPairing);
    EXPECT_EQ(sessionAsPairing->handshakeType, HandshakeType::pairingHello);

    // Both a missing and a null device mean that no device is selected.
    const auto selection = DecodeDeviceSelection(R"({"t":"a"})");
    ASSERT_TRUE(selection);
    EXPECT_FALSE(selection->deviceId);
    const auto nullSelection = DecodeDeviceSelection(R"({"t":"pd","d":null})");
    ASSERT_TRUE(nullSelection);
    EXPECT_FALSE(nullSelection->deviceId);

    // The word s is accepted here and stored as the performance type, although the content texts
    // below use i. The driver is optional, so its null reads as absent.
    const auto content = DecodeContentMessage(
        R"({"t":"s","v":99999999999,"rv":1,"h":"","hm":"","os":"","ed":"","av":"","lp":0,)"
        R"("cd":null,"ph":"","si":0,"d":[]})");
    ASSERT_TRUE(content);
    EXPECT_EQ(content->messageType, MessageType::performance);
    EXPECT_EQ(content->protocolVersion, 2147483647);
    EXPECT_FALSE(content->cpuFrequencyDriver);

    const auto detail = DecodeDeviceDetailMessage(
        R"({"d":"x","g":1,"ti":" a\u0000 ","st":"","gt":"g","r":[],"sd":[]})");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->messageType, MessageType::deviceDetail);
    EXPECT_EQ(detail->title, "a");
    // The type member is not consulted for a series: the unknown word x does not matter, and
    // deviceSeries is set regardless.
    const auto series = DecodeDeviceSeriesMessage(R"({"t":"x","g":1,"r":[]})");
    ASSERT_TRUE(series);
    EXPECT_EQ(series->messageType, MessageType::deviceSeries);
}

TEST(RemoteMessages, MalformedTextsDoNotDecode) {
    using Decoder = std::function<bool(std::string_view)>;
    // Reduces a decoder of any record type to a yes or no answer, so that one table can hold rows
    // for all of them.
    const auto decodes = [](auto decode) -> Decoder {
        return [decode](std::string_view text) { return decode(text).has_value(); };
    };
    const Decoder hello = decodes(DecodePairingHello);
    const Decoder heartbeat = decodes(DecodeHeartbeat);
    const Decoder selection = decodes(DecodeDeviceSelection);
    const Decoder refusal = decodes(DecodeRefusal);
    const Decoder sessionHello = decodes(DecodeSessionHello);
    const Decoder content = decodes(DecodeContentMessage);
    const Decoder performance = decodes(DecodePerformanceMessage);
    const Decoder detail = decodes(DecodeDeviceDetailMessage);
    const Decoder series = decodes(DecodeDeviceSeriesMessage);

    const std::string goodHello = R"({"t":"ph","v":4,"k":"AQ==","n":"AQ==","d":"x","dn":"y"})";
    // The valid text has to decode first. The bad rows are small changes to texts like this one,
    // so their refusal means something only if the unchanged text passes.
    ASSERT_TRUE(hello(goodHello));
    // The heads end in a comma with the object still open; each use adds the remaining members and
    // the closing brace. This one lacks cd and sd and still decodes with an empty d, which shows
    // that both are optional.
    const std::string contentHead =
        R"({"t":"i","v":4,"rv":1,"h":"","hm":"","os":"","ed":"","av":"","lp":0,"ph":"","si":0,)";
    ASSERT_TRUE(content(contentHead + R"("d":[]})"));
    const std::string performanceHead = R"({"t":"s","rv":1,"g":1,"ts":0,"pc":0,"s":[],)";
    ASSERT_TRUE(performance(performanceHead + R"("d":[],"p":[]})"));
    // Here r is the member left for the tail, so the rows can vary it.
    const std::string detailHead = R"({"d":"x","g":1,"ti":"","st":"","gt":"","sd":[],)";
    ASSERT_TRUE(detail(detailHead + R"("r":[]})"));

    struct Case {
        const char* name;
        // A reference to one of the decoders above, which outlive the table because they are
        // locals of the same test.
        const Decoder& decoder;
        std::string text;
    };
    // A required member that is null is treated as missing, and nothing is converted: neither "4"
    // to a number nor 1 to a bool. An optional member may be absent or null, but with the wrong
    // kind, as in "cd":5, it fails the whole message. One bad element likewise fails the message
    // that holds the array.
    const Case cases[] = {
        {"hello without dn", hello, R"({"t":"ph","v":4,"k":"AQ==","n":"AQ==","d":"x"})"},
        {"hello with null dn", hello,
         R"({"t":"ph","v":4,"k":"AQ==","n":"AQ==","d":"x","dn":null})"},
        {"hello with v as a string", hello,
         R"({"t":"ph","v":"4","k":"AQ==","n":"AQ==","d":"x","dn":"y"})"},
        {"hello with a line break in k", hello,
         R"({"t":"ph","v":4,"k":"AQ\n==","n":"AQ==","d":"x","dn":"y"})"},
        {"hello with a message word", hello,
         R"({"t":"h","v":4,"k":"AQ==","n":"AQ==","d":"x","dn":"y"})"},
        {"hello that is an array", hello, "[" + goodHello + "]"},
        {"hello with trailing data", hello, goodHello + "x"},
        {"hello with a duplicate key", hello,
         R"({"t":"ph","t":"ph","v":4,"k":"AQ==","n":"AQ==","d":"x","dn":"y"})"},
        {"null document", hello, "null"},
        {"empty text", hello, ""},
        {"session hello in upper case", sessionHello, R"({"t":"SH","v":4,"k":"","d":"x"})"},
        {"heartbeat with p as 1", heartbeat, R"({"t":"h","v":4,"p":1})"},
        {"heartbeat with p null", heartbeat, R"({"t":"h","v":4,"p":null})"},
        {"selection with a numeric device", selection, R"({"t":"a","d":5})"},
        {"selection without t", selection, R"({"d":"x"})"},
        {"selection with an unknown word", selection, R"({"t":"x"})"},
        {"refusal with a capital reason", refusal, R"({"t":"r","r":"Full"})"},
        {"refusal with a handshake word", refusal, R"({"t":"ph","r":"full"})"},
        {"content with a numeric driver", content, contentHead + R"("cd":5,"d":[]})"},
        {"content with an unknown type", content,
         R"({"t":"x","v":4,"rv":1,"h":"","hm":"","os":"","ed":"","av":"","lp":0,"ph":"","si":0,"d":[]})"},
        {"content device without detail", content,
         contentHead + R"("d":[{"i":"a","k":"cpu","n":""}]})"},
        {"content device that is a string", content, contentHead + R"("d":["cpu"]})"},
        {"content series holding text", content, contentHead + R"("d":[],"sd":[["1"]]})"},
        {"content with fractional revision", content,
         R"({"t":"i","v":4,"rv":1.5,"h":"","hm":"","os":"","ed":"","av":"","lp":0,"ph":"","si":0,"d":[]})"},
        {"performance with negative generation", performance,
         R"({"t":"s","rv":1,"g":-1,"ts":0,"pc":0,"s":[],"d":[],"p":[]})"},
        {"performance device that is null", performance, performanceHead + R"("d":[null],"p":[]})"},
        {"performance process without pid", performance,
         performanceHead + R"("d":[],"p":[{"n":"a"}]})"},
        {"performance with textual cf", performance,
         performanceHead + R"("d":[],"p":[],"cf":"1"})"},
        {"detail row with unit Hz", detail, detailHead + R"("r":[{"l":"a","u":"Hz"}]})"},
        {"detail row with numeric text", detail, detailHead + R"("r":[{"l":"a","u":"t","x":1}]})"},
        {"series without rows", series, R"({"g":1,"v":2})"},
        {"series with a boolean value", series, R"({"g":1,"v":true,"r":[]})"},
    };
    for (const Case& c : cases) EXPECT_FALSE(c.decoder(c.text)) << c.name;
}

}  // namespace
}  // namespace kavo::core::remote
