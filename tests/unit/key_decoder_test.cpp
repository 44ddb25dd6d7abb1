/*
 * Feeds terminal bytes to a KeyDecoder at chosen times and compares the keys that reach a sink.
 * One table of byte strings and expected keys is sent whole, split in two and byte by byte,
 * because the keys must not depend on how reads cut the input. The other tests move the time
 * around the timeouts, drop a key that has begun, swap UTF-8 for a single-byte table and send long
 * bursts. Time is a number passed to Feed and Tick, so the tests never sleep. Results are mostly
 * compared as text made by Describe.
 */
#include "vt/key_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace longdiv {
namespace {

using namespace std::string_view_literals;
using Keys = std::vector<Key>;

// Keeps the keys in the order they came. A test passes the same recorder to all its calls, so a
// key delivered twice, or too early, shows in the list.
class Recorder final : public KeySink {
 public:
  void Put(Key key) override { keys.push_back(key); }
  Keys keys;
};

// The span points into the text and copies nothing, so the text must outlive the call to Feed.
// Input with a NUL byte needs a sv literal, since a plain literal turned into a string_view ends
// at its first NUL.
std::span<const unsigned char> Bytes(std::string_view text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// Keys as text, so that a failure shows what came out.
std::string Describe(const Keys& keys) {
  std::string out;
  for (const Key& key : keys) {
    if (!out.empty()) out += ' ';
    switch (key.kind) {
      case Key::Kind::Char:
        // Printable ASCII stands for itself and other codes are written in decimal after a #, so
        // Enter reads #13 and the code page byte 0x8B reads #139. The expected strings in the
        // timing and drain tests are written in this form.
        out += key.code >= 0x20 && key.code < 0x7F ? std::string(1, static_cast<char>(key.code))
                                                   : "#" + std::to_string(key.code);
        break;
      case Key::Kind::Extended:
        // The number is the scan code in decimal: cursor up is E72 and Ctrl with cursor up is
        // E141.
        out += "E" + std::to_string(key.code);
        break;
      case Key::Kind::SecondCode:
        out += "S" + std::to_string(key.code);
        break;
      case Key::Kind::Break:
        out += "Break";
        break;
    }
  }
  return out;
}

// Turns each byte into one Char key without decoding. As an expected value this suits plain ASCII;
// in failure messages it serves to show raw input, where an ESC appears as #27.
Keys Typed(std::string_view text) {
  Keys keys;
  // Plain char may be signed, so the cast keeps bytes from 0x80 up in the range 128 to 255.
  for (const char c : text) keys.push_back(Key::Char(static_cast<unsigned char>(c)));
  return keys;
}

// The code is a byte of code page 852, not a Unicode number: U+0151 arrives as the UTF-8 bytes C5
// 91 and is expected as 0x8B.
constexpr Key Ch(unsigned char code) { return Key::Char(code); }
constexpr Key Ext(unsigned char scan) { return Key::Extended(scan); }
constexpr Key kEnter = Key::Char(13);
constexpr Key kBackspace = Key::Char(8);
constexpr Key kEsc = Key::Char(27);
constexpr Key kUp = Key::Extended(72);

constexpr std::uint64_t kStart = 1000;
// LoneEscComesAtExactly50Ms pins this to 50. The other tests work from the constant, so they
// follow it if it changes.
constexpr std::uint64_t kTimeout = KeyDecoder::kEscTimeoutMs;

// The views do not own their text. They point at literals or at the two strings of many parameters
// below, which live as long as the program.
struct Case {
  std::string_view name;
  std::string_view bytes;
  Keys expected;
};

// Far more parameters than any key has; each must be read and dropped.
std::string Repeated(std::string_view part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}
// Makes 301 parameters before the A. The cursor key is then not recognised, and the x after it
// proves that the decoder found the end of the sequence and went back to typed text.
const std::string kManyParams = "\033[" + Repeated("1;", 300) + "5Ax";
const std::string kManyEmptyParams = "\033[" + Repeated(";", 500) + "~y";

// An entry must give the same keys however its bytes are cut and with any of the gaps below the
// timeout used here; input whose meaning depends on a longer wait belongs in the timing tests. New
// key sequences are also picked up by KnownKeySequences. Modifier parameters are one more than a
// sum of Shift 1, Alt 2 and Ctrl 4, and Alt wins over Ctrl, Ctrl over Shift: in ESC [ 1 ; 7 A the
// 7 is Alt and Ctrl, which gives the Alt code 152.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      // Typed text: UTF-8 to code page 852.
      {"ascii", "172:19 T/\\", Typed("172:19 T/\\")},
      {"hungarian", "\xc5\x91\xc5\x90\xc5\xb1\xc5\xb0\xc3\xa1\xc3\xa9",
       Keys{Ch(0x8B), Ch(0x8A), Ch(0xFB), Ch(0xEB), Ch(0xA0), Ch(0x82)}},
      {"no-break space", "\xc2\xa0", Keys{Ch(0xFF)}},
      {"house glyph of 127", "\xe2\x8c\x82\x7f", Keys{Ch(0x7F), kBackspace}},
      {"not in code page 852",
       "a\xe2\x82\xac"
       "b\xf0\x9f\x98\x80"
       "c",
       Typed("abc")},
      // Invalid UTF-8 never swallows what follows.
      {"overlong 2", "\xc0\xafx", Typed("x")},
      {"overlong 3", "\xe0\x80\xafx", Typed("x")},
      {"overlong 4", "\xf0\x8f\xbf\xbfx", Typed("x")},
      {"surrogate", "\xed\xa0\x80x", Typed("x")},
      {"above U+10FFFF", "\xf4\x90\x80\x80x", Typed("x")},
      {"lone continuations", "\x80\xbfx", Typed("x")},
      {"F8..FF", "\xf8\xfc\xfex\xff", Typed("x")},
      {"overlong nul and edges", "\xc0\x80\xc1\xbf\xe0\x80\x80\xe0\x9f\xbfx", Typed("x")},
      {"low surrogate", "\xed\xbf\xbfx", Typed("x")},
      {"leads F5..F7", "\xf5\x80\x80\x80\xf7\xbf\xbf\xbfx", Typed("x")},
      {"nul inside a character", "\xc5\0\x91x"sv, Keys{Ext(3), Ch('x')}},
      {"lead then ascii", "\xc5x", Typed("x")},
      {"cut short then new lead", "\xe2\x82\xc5\x91", Keys{Ch(0x8B)}},
      {"lead then esc sequence", "\xc5\033[A", Keys{kUp}},
      // Control keys.
      {"enter", "\r|\n|\r\n|\n\r|\r\r\n",
       Keys{kEnter, Ch('|'), kEnter, Ch('|'), kEnter, Ch('|'), kEnter, kEnter, Ch('|'), kEnter,
            kEnter}},
      {"lf after a key after cr", "\r\033[A\n", Keys{kEnter, kUp, kEnter}},
      {"backspace", "\x7f\x08", Keys{kBackspace, kBackspace}},
      {"ctrl-c is break", "\x03", Keys{Key::Break()}},
      {"ctrl-c amid a key",
       "\033[1;\003"
       "5A\033\003\033]0;\003\x07x",
       Keys{Key::Break(), Ext(141), Key::Break(), kEsc, Key::Break(), Ch('x')}},
      {"nul is ctrl-space", "a\0b"sv, Keys{Ch('a'), Ext(3), Ch('b')}},
      {"other controls", "\x01\x04\x06\x09\x13\x18\x1a\x1c",
       Keys{Ch(1), Ch(4), Ch(6), Ch(9), Ch(19), Ch(24), Ch(26), Ch(28)}},
      {"lone esc", "\033", Keys{kEsc}},
      // Esc and a control byte together: an Alt-key where the PC has one,
      // else both keys.
      {"alt with enter, backspace, tab, esc", "\033\r\033\n\033\x7f\033\x08\033\t\033\033",
       Keys{Ext(28), Ext(28), Ext(14), Ext(14), Ext(165), Ext(1)}},
      {"alt with a cr lf enter", "\033\r\nx", Keys{Ext(28), Ch('x')}},
      {"esc and another control", "\033\x01\033\x06\033\0\033\x18\033\x1a"sv,
       Keys{kEsc, Ch(1), kEsc, Ch(6), kEsc, Ext(3), kEsc, Ch(24), kEsc, Ch(26)}},
      {"alt-esc then keys", "\033\033x\033\033\033", Keys{Ext(1), Ch('x'), Ext(1), kEsc}},
      // rxvt's Alt with a cursor or edit key: ESC and the key's sequence.
      {"rxvt's alt with cursor and edit keys",
       "\033\033[A\033\033[B\033\033[D\033\033[C\033\033[7~\033\033[8~\033\033[5~"
       "\033\033[6~\033\033[2~\033\033[3~\033\033OA",
       Keys{Ext(152), Ext(160), Ext(155), Ext(157), Ext(151), Ext(159), Ext(153), Ext(161),
            Ext(162), Ext(163), Ext(152)}},
      {"esc before a modified cursor key", "\033\033[a\033\033Od\033\033[1;5H\033\033[3^",
       Keys{Ext(152), Ext(155), Ext(151), Ext(163)}},
      // Before any other sequence the first ESC was the Esc key.
      {"esc before another sequence",
       "\033\033OP\033\033[11~\033\033[Z\033\033[[A\033\033[?1cx\033\033]0;t\007y",
       Keys{kEsc, Ext(59), kEsc, Ext(59), kEsc, Ext(15), kEsc, Ext(59), kEsc, Ch('x'), kEsc,
            Ch('y')}},
      {"esc before a broken sequence", "\033\033[1\030x\033\033[\033[By\033\033[1\xc3\xa1",
       Keys{kEsc, Ch('x'), kEsc, Ext(80), Ch('y'), kEsc, Ch(0xA0)}},
      // Keys without a character.
      {"xterm cursor", "\033[A\033[B\033[C\033[D\033[H\033[F",
       Keys{kUp, Ext(80), Ext(77), Ext(75), Ext(71), Ext(79)}},
      {"application cursor", "\033OA\033OB\033OC\033OD\033OH\033OF",
       Keys{kUp, Ext(80), Ext(77), Ext(75), Ext(71), Ext(79)}},
      {"xterm edit keys", "\033[2~\033[3~\033[5~\033[6~", Keys{Ext(82), Ext(83), Ext(73), Ext(81)}},
      {"vt220 home end", "\033[1~\033[4~\033[7~\033[8~", Keys{Ext(71), Ext(79), Ext(71), Ext(79)}},
      {"xterm F1..F4", "\033OP\033OQ\033OR\033OS", Keys{Ext(59), Ext(60), Ext(61), Ext(62)}},
      {"vt220 F1..F4", "\033[11~\033[12~\033[13~\033[14~",
       Keys{Ext(59), Ext(60), Ext(61), Ext(62)}},
      {"linux F1..F5", "\033[[A\033[[B\033[[C\033[[D\033[[E",
       Keys{Ext(59), Ext(60), Ext(61), Ext(62), Ext(63)}},
      {"F5..F12", "\033[15~\033[17~\033[18~\033[19~\033[20~\033[21~\033[23~\033[24~",
       Keys{Ext(63), Ext(64), Ext(65), Ext(66), Ext(67), Ext(68), Ext(133), Ext(134)}},
      // xterm's modifier parameter.
      {"shift cursor is plain", "\033[1;2A\033[1;2H\033[3;2~", Keys{kUp, Ext(71), Ext(83)}},
      {"ctrl cursor", "\033[1;5D\033[1;5C\033[1;5F\033[6;5~\033[1;5H\033[5;5~\033[1;5A\033[1;5B",
       Keys{Ext(115), Ext(116), Ext(117), Ext(118), Ext(119), Ext(132), Ext(141), Ext(145)}},
      {"ctrl edit", "\033[2;5~\033[3;5~", Keys{Ext(146), Ext(147)}},
      {"alt cursor", "\033[1;3H\033[1;3A\033[5;3~\033[1;3D\033[1;3C\033[1;3F\033[1;3B\033[6;3~",
       Keys{Ext(151), Ext(152), Ext(153), Ext(155), Ext(157), Ext(159), Ext(160), Ext(161)}},
      {"alt edit", "\033[2;3~\033[3;3~", Keys{Ext(162), Ext(163)}},
      {"shift F", "\033[1;2P\033O2Q\033[15;2~\033[21;2~\033[23;2~\033[24;2~",
       Keys{Ext(84), Ext(85), Ext(88), Ext(93), Ext(135), Ext(136)}},
      {"ctrl F", "\033[1;5P\033O5S\033[17;5~\033[21;5~\033[23;5~\033[24;5~",
       Keys{Ext(94), Ext(97), Ext(99), Ext(103), Ext(137), Ext(138)}},
      {"alt F", "\033[1;3P\033O3R\033[18;3~\033[21;3~\033[23;3~\033[24;3~",
       Keys{Ext(104), Ext(106), Ext(110), Ext(113), Ext(139), Ext(140)}},
      {"strongest modifier", "\033[1;7A\033[1;6A\033[1;4P\033[1;8P\033[24;6~",
       Keys{Ext(152), Ext(141), Ext(104), Ext(104), Ext(138)}},
      {"rxvt modifiers", "\033[a\033Od\033[2^\033[11^\033[5@",
       Keys{kUp, Ext(115), Ext(146), Ext(94), Ext(132)}},
      // Swallowed whole.
      {"bracketed paste", "\033[200~1:3\r\033[201~", Keys{Ch('1'), Ch(':'), Ch('3'), kEnter}},
      {"paste of keys and text", "\033[200~\xc3\xa1\033[D\x7f\033[201~\033[200~\033[201~x",
       Keys{Ch(0xA0), Ext(75), kBackspace, Ch('x')}},
      {"focus events", "\033[Ix\033[O", Typed("x")},
      {"x10 mouse", "\033[M !!x", Typed("x")},
      {"sgr mouse", "\033[<0;10;5Mx\033[<0;10;5m", Typed("x")},
      {"shift-tab", "\033[Z\033[2Zx", Keys{Ext(15), Ch('x')}},
      {"unknown csi", "\033[?1;2c\033[5;5;5~\033[99~\033[1 q\033[1:5A\033[1;99A\033[2;5Ax",
       Typed("x")},
      {"alt letters and digits",
       "\033q\033o\033p\033a\033l\033z\033m\033Q\033A\033L\033Z\033M\0331\0339\0330\033x",
       Keys{Ext(16), Ext(24), Ext(25), Ext(30), Ext(38), Ext(44), Ext(50), Ext(16), Ext(30),
            Ext(38), Ext(44), Ext(50), Ext(120), Ext(128), Ext(129), Ext(45)}},
      {"alt with punctuation", "\033-\033=\033;\033'\033`\033\\\033,\033.\033/",
       Keys{Ext(130), Ext(131), Ext(39), Ext(40), Ext(41), Ext(43), Ext(51), Ext(52), Ext(53)}},
      // No key of the PC's with Alt: the Esc key, then the key typed.
      {"esc and a key without an alt code", "\033 \033:\033\xc3\xa9\033\"\033~\033+x",
       Keys{kEsc, Ch(' '), kEsc, Ch(':'), kEsc, Ch(0x82), kEsc, Ch('"'), kEsc, Ch('~'), kEsc,
            Ch('+'), Ch('x')}},
      {"osc to bel and st", "\033]0;title\x07x\033]52;c;YQ==\033\\y", Typed("xy")},
      {"dcs apc pm sos", "\033Pq#0\033\\\033_a\033\\\033^b\033\\\033Xc\033\\x", Typed("x")},
      // Malformed sequences.
      {"can and sub abort", "\033[1;5\x18x\033]0;t\x1ay\033[\x1az", Typed("xyz")},
      {"esc restarts", "\033[1;\033[A\033]0;t\033[B\033O\033OP", Keys{kUp, Ext(80), Ext(59)}},
      {"controls inside ignored", "\033[1;5\0\r\tA"sv, Keys{Ext(141)}},
      {"typed text ends a sequence", "\033[1;5\xc3\xa1", Keys{Ch(0xA0)}},
      {"huge number", "\033[99999999999999999999~\033[1;99999999999999A\033[3;5~", Keys{Ext(147)}},
      {"many parameters", "\033[1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1Ax",
       Typed("x")},
      {"hundreds of parameters", kManyParams, Typed("x")},
      {"hundreds of empty parameters", kManyEmptyParams, Typed("y")},
      // Saturated, not wrapped: 65539 must not become 3 (Delete), nor 65541 a 5 (Ctrl).
      {"numbers past 16 and 32 bits", "\033[65539~\033[1;65541A\033[4294967299~\033[3;4294967301~x",
       Typed("x")},
      {"nul and can in strings", "\033]0;a\0b\x07x\033Pq\x18y\033P\0\033\\z"sv, Typed("xyz")},
  };
  return cases;
}

Keys SentWhole(std::string_view bytes) {
  KeyDecoder decoder;
  Recorder sink;
  decoder.Feed(Bytes(bytes), kStart, sink);
  // Releases an ESC still held at the end of the input. Without this call the lone esc entry would
  // record no key, because the decoder was still waiting for a sequence.
  decoder.Tick(kStart + kTimeout, sink);
  return sink.keys;
}

// Both parts carry the same time, so the cut itself is the one difference from SentWhole. The
// position must not exceed the size, or substr throws.
Keys SentSplit(std::string_view bytes, std::size_t at) {
  KeyDecoder decoder;
  Recorder sink;
  decoder.Feed(Bytes(bytes.substr(0, at)), kStart, sink);
  decoder.Feed(Bytes(bytes.substr(at)), kStart, sink);
  decoder.Tick(kStart + kTimeout, sink);
  return sink.keys;
}

// Calls no Tick between bytes, so with gaps of a timeout or more it is Feed that has to settle
// what has expired before it takes the next byte.
Keys SentByteByByte(std::string_view bytes, std::uint64_t gapMs = 10) {
  KeyDecoder decoder;
  Recorder sink;
  std::uint64_t now = kStart;
  for (std::size_t i = 0; i < bytes.size(); ++i, now += gapMs) {
    decoder.Feed(Bytes(bytes.substr(i, 1)), now, sink);
  }
  // The loop leaves the time one gap past the last byte, so the gap is taken off again. Three
  // bytes 10 ms apart come at 1000, 1010 and 1020; the loop ends at 1030 and the Tick falls at
  // 1070, one timeout after the last byte.
  decoder.Tick(now - gapMs + kTimeout, sink);
  return sink.keys;
}

TEST(KeyDecoderTable, SentWhole) {
  for (const Case& c : Cases()) {
    EXPECT_EQ(Describe(SentWhole(c.bytes)), Describe(c.expected)) << c.name;
  }
}

TEST(KeyDecoderTable, SplitAtEveryByte) {
  for (const Case& c : Cases()) {
    // Cuts fall strictly inside the input, so one-byte entries are not run here. A cut between CR
    // and LF shows that the decoder remembers the CR across calls: the pair must stay one Enter.
    for (std::size_t at = 1; at < c.bytes.size(); ++at) {
      EXPECT_EQ(Describe(SentSplit(c.bytes, at)), Describe(c.expected)) << c.name << " at " << at;
    }
  }
}

// At this pace the longer sequences take more than 50 ms in all. They still decode because the
// timeout runs from the latest byte and not from the ESC.
TEST(KeyDecoderTable, OneByteEvery10Ms) {
  for (const Case& c : Cases()) {
    EXPECT_EQ(Describe(SentByteByByte(c.bytes)), Describe(c.expected)) << c.name;
  }
}

// 49 ms is the longest gap that still counts as in time. One more and a held ESC would come out as
// the Esc key, as SlowKeySequencesTypeNothing shows.
TEST(KeyDecoderTable, OneByteJustInsideTheTimeout) {
  for (const Case& c : Cases()) {
    EXPECT_EQ(Describe(SentByteByByte(c.bytes, kTimeout - 1)), Describe(c.expected)) << c.name;
  }
}

// The table's well-formed key sequences, one by one: ESC and printable
// ASCII that make one key without a character.
std::set<std::string> KnownKeySequences() {
  std::set<std::string> sequences;
  for (const Case& c : Cases()) {
    for (std::size_t at = c.bytes.find('\033'); at != std::string_view::npos;) {
      const std::size_t next = c.bytes.find('\033', at + 1);
      // For the last sequence next is npos, and substr then cuts the oversized count at the end of
      // the bytes. Each piece starts at an ESC and stops before the next one, so it is never empty
      // and skipping its first byte below is valid.
      const std::string_view one = c.bytes.substr(at, next - at);
      const bool printable =
          std::all_of(one.begin() + 1, one.end(), [](char b) { return b >= 0x20 && b < 0x7F; });
      // Decodes the piece alone. One that carries typed text after the key gives more than one key
      // and is left out by the test below.
      const Keys keys = SentWhole(one);
      // Not Alt with a key, which slowly is an Esc and the key typed.
      if (printable && one.size() > 2 && keys.size() == 1 && keys[0].kind == Key::Kind::Extended) {
        sequences.emplace(one);
      }
      at = next;
    }
  }
  return sequences;
}

// Over a slow link each gap may pass the timeout: the first ESC then counts
// as Esc, but nothing of the rest may be typed into the line.
TEST(KeyDecoderTable, SlowKeySequencesTypeNothing) {
  const std::set<std::string> sequences = KnownKeySequences();
  // Guards the loops below: if the collecting code stopped finding sequences, they would run over
  // nothing and pass.
  EXPECT_GT(sequences.size(), 80u);
  // All three gaps reach the timeout but stay inside the late tail. The longest shows that each
  // swallowed byte renews the window: the A of ESC [ A comes two such gaps after the ESC, beyond
  // kLateTailMs, and still must not be typed.
  for (const std::uint64_t gap : {kTimeout, 2 * kTimeout, KeyDecoder::kLateTailMs - 1}) {
    for (const std::string& sequence : sequences) {
      // The x must come through, which shows that swallowing stops with the final byte of the
      // sequence and does not run on into typed text.
      const Keys keys = SentByteByByte(sequence + "x", gap);
      EXPECT_EQ(Describe(keys), "#27 x") << Describe(Typed(sequence)) << " every " << gap << " ms";
    }
  }
}

// The limit is inclusive: nothing comes at 49 ms and the Esc comes at 50. With nothing held there
// is no deadline, and a later Tick must not deliver the same Esc again.
TEST(KeyDecoderTiming, LoneEscComesAtExactly50Ms) {
  KeyDecoder decoder;
  Recorder sink;
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
  decoder.Feed(Bytes("\033"), kStart, sink);
  EXPECT_EQ(decoder.Deadline(), kStart + 50);
  decoder.Tick(kStart + 49, sink);
  EXPECT_EQ(Describe(sink.keys), "");
  decoder.Tick(kStart + 50, sink);
  EXPECT_EQ(Describe(sink.keys), "#27");
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
  decoder.Tick(kStart + 500, sink);
  EXPECT_EQ(Describe(sink.keys), "#27");
}

// Alt sends ESC and the key at once; the same key after the timeout is an Esc
// and then the key typed.
TEST(KeyDecoderTiming, AltKeyIsEscAndItsKeyWithinTheTimeout) {
  struct AltCase {
    std::string_view key;
    std::uint64_t afterMs;
    std::string_view keys;
  };
  // Feed applies the same limit without a Tick before it: an a after 49 ms joins the ESC as E30,
  // after 50 ms it is #27 and a. The colon has no Alt code, so both of its rows give the same two
  // keys.
  for (const AltCase& c :
       {AltCase{"a", kTimeout - 1, "E30"}, AltCase{"a", kTimeout, "#27 a"},
        AltCase{"7", kTimeout - 1, "E126"}, AltCase{"7", kTimeout, "#27 7"},
        AltCase{"\r", kTimeout - 1, "E28"}, AltCase{"\r", kTimeout, "#27 #13"},
        AltCase{"\033", kTimeout - 1, "E1"}, AltCase{"\033", kTimeout, "#27 #27"},
        AltCase{"-", kTimeout - 1, "E130"}, AltCase{"-", kTimeout, "#27 -"},
        AltCase{":", kTimeout - 1, "#27 :"}, AltCase{":", kTimeout, "#27 :"}}) {
    KeyDecoder decoder;
    Recorder sink;
    decoder.Feed(Bytes("\033"), kStart, sink);
    decoder.Feed(Bytes(c.key), kStart + c.afterMs, sink);
    // Waits a whole timeout after the second byte, because that byte may itself be an ESC which is
    // held in its turn. The #27 #27 row needs this.
    decoder.Tick(kStart + c.afterMs + kTimeout, sink);
    EXPECT_EQ(Describe(sink.keys), c.keys) << c.key << " after " << c.afterMs << " ms";
  }
}

// ESC [, O, P, X, ], _ and ^ begin sequences and strings too: once nothing
// follows them in time they are Alt with the key, or Esc and the key.
TEST(KeyDecoderTiming, AltWithTheKeysThatBeginSequences) {
  struct AltCase {
    std::string_view bytes;
    std::string_view keys;
  };
  // One more byte changes the outcome. ESC P alone becomes Alt with P, but ESC P q is already an
  // unfinished string and is dropped without a key. With two ESCs the first turns into the Esc key
  // and the second joins the byte after it.
  for (const AltCase& c :
       {AltCase{"\033O", "E24"}, AltCase{"\033P", "E25"}, AltCase{"\033X", "E45"},
        AltCase{"\033[", "E26"}, AltCase{"\033]", "E27"}, AltCase{"\033_", "#27 _"},
        AltCase{"\033^", "#27 ^"}, AltCase{"\033\033[", "#27 E26"}, AltCase{"\033\033O", "#27 E24"},
        AltCase{"\033Pq", ""}, AltCase{"\033X\033\\", ""}, AltCase{"\033[1", ""}}) {
    KeyDecoder decoder;
    Recorder sink;
    decoder.Feed(Bytes(c.bytes), kStart, sink);
    decoder.Tick(kStart + kTimeout - 1, sink);
    // Nothing may come out early, not even the first of two ESCs: ESC ESC [ could still go on to A
    // and be Alt with cursor up, E152.
    EXPECT_EQ(Describe(sink.keys), "") << Describe(Typed(c.bytes));
    decoder.Tick(kStart + kTimeout, sink);
    EXPECT_EQ(Describe(sink.keys), c.keys) << Describe(Typed(c.bytes));
    EXPECT_EQ(decoder.Deadline(), std::nullopt);
  }
}

// No Tick runs here, so the second Feed must release the Esc itself. The late tail excludes its
// end: a gap of kLateTailMs - 1 still swallows the rest in SlowKeySequencesTypeNothing, while
// kLateTailMs types it.
TEST(KeyDecoderTiming, FeedSettlesWhatTimedOut) {
  KeyDecoder decoder;
  Recorder sink;
  decoder.Feed(Bytes("\033"), kStart, sink);
  // Too late to be the tail of a sequence: typed.
  decoder.Feed(Bytes("[A"), kStart + KeyDecoder::kLateTailMs, sink);
  EXPECT_EQ(Describe(sink.keys), "#27 [ A");
}

// What may follow a sequence cut off by the timeout, within the late tail.
struct LateCase {
  // Fed first and then left until the timeout has passed.
  std::string_view cut;
  std::string_view late;
  std::string_view keys;
};

// The decoder keeps its place in the cut sequence. After ESC [ 1 ; the late 5A completes it and
// vanishes, and the x is typed. An Enter cannot continue it, so it counts and ends the tail, and
// the 5 and A after it are typed. A new ESC starts a sequence of its own. ESC [ has already come
// out as Alt with [, E26, yet a late [A is still taken as the rest of ESC [ [ A.
TEST(KeyDecoderTiming, LateTailIsSwallowedUpToWhatCannotContinueIt) {
  const LateCase cases[] = {
      {"\033", "[A", "#27"},           {"\033", "OP", "#27"},          {"\033", "[1;5Ax", "#27 x"},
      {"\033", "x", "#27 x"},          {"\033", "\033[B", "#27 E80"},  {"\033[", "[A", "E26"},
      {"\033[1;", "5Ax", "x"},         {"\033[1;", "\r5A", "#13 5 A"}, {"\033[1;", "\x7f", "#8"},
      {"\033[1;", "\xc3\xa1", "#160"}, {"\033O", "Px", "E24 x"},       {"\033[[", "Ax", "x"},
  };
  for (const LateCase& c : cases) {
    KeyDecoder decoder;
    Recorder sink;
    decoder.Feed(Bytes(c.cut), kStart, sink);
    decoder.Feed(Bytes(c.late), kStart + 2 * kTimeout, sink);
    decoder.Tick(kStart + 3 * kTimeout, sink);
    EXPECT_EQ(Describe(sink.keys), c.keys)
        << Describe(Typed(c.cut)) << " then " << Describe(Typed(c.late));
  }
}

// The bytes come 150 ms apart. In time they would be Ctrl with F12, E138; here the Esc comes out
// alone and the rest of the sequence must disappear, parameters included, up to the ~ that ends
// it.
TEST(KeyDecoderTiming, LateTailMayItselfComeSlowly) {
  KeyDecoder decoder;
  Recorder sink;
  std::uint64_t now = kStart;
  for (const std::string_view part : {"\033"sv, "["sv, "2"sv, "4"sv, ";"sv, "5"sv, "~"sv, "x"sv}) {
    decoder.Feed(Bytes(part), now, sink);
    now += 3 * kTimeout;
  }
  EXPECT_EQ(Describe(sink.keys), "#27 x");
}

TEST(KeyDecoderTiming, EachHeldByteMovesTheDeadline) {
  KeyDecoder decoder;
  Recorder sink;
  decoder.Feed(Bytes("\033"), kStart, sink);
  decoder.Feed(Bytes("[1;"), kStart + 40, sink);
  // 50 ms from the bytes at 40, not from the ESC at 0. Without the move the Tick at 89 would drop
  // the sequence, and 5A could not complete it as E141.
  EXPECT_EQ(decoder.Deadline(), kStart + 90);
  decoder.Tick(kStart + 89, sink);
  decoder.Feed(Bytes("5A"), kStart + 89, sink);
  EXPECT_EQ(Describe(sink.keys), "E141");
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
}

TEST(KeyDecoderTiming, UnfinishedSequenceIsDroppedAtTimeout) {
  // The last entry is the first 400 bytes of the long sequence, which end among its parameters,
  // before the final A.
  for (const std::string_view unfinished :
       {"\033[1;5"sv, "\033[["sv, "\033[M!"sv, "\033]0;title"sv, "\033P\033"sv,
        "\033Pq#0;2;0;0;0"sv, std::string_view(kManyParams).substr(0, 400)}) {
    KeyDecoder decoder;
    Recorder sink;
    decoder.Feed(Bytes(unfinished), kStart, sink);
    decoder.Tick(kStart + kTimeout, sink);
    // The late tail sets no deadline of its own. It is judged when the next bytes arrive, so a
    // caller that waits for the deadline is not woken for it.
    EXPECT_EQ(decoder.Deadline(), std::nullopt);
    // Enter cannot go on with a sequence, so it counts even within the late tail.
    decoder.Feed(Bytes("\rx"), kStart + kTimeout, sink);
    EXPECT_EQ(Describe(sink.keys), "#13 x") << Describe(Typed(unfinished));
    EXPECT_EQ(decoder.Deadline(), std::nullopt);
  }
}

// A character split across slow reads is still joined; one whose rest never
// comes is given up, so that nothing waits on it for ever.
TEST(KeyDecoderTiming, SplitCharacterIsHeldHalfASecond) {
  // One ms short of the limit, C5 and 91 still join into #139. At the limit the C5 is given up,
  // the 91 is then a continuation without a lead and makes no key, and the x is left alone.
  constexpr std::uint64_t kHold = KeyDecoder::kSplitCharacterMs;
  for (const std::uint64_t gap : {kHold - 1, kHold}) {
    KeyDecoder decoder;
    Recorder sink;
    decoder.Feed(Bytes("\xc5"), kStart, sink);
    EXPECT_EQ(decoder.Deadline(), kStart + kHold);
    decoder.Tick(kStart + gap, sink);
    decoder.Feed(Bytes("\x91x"), kStart + gap, sink);
    EXPECT_EQ(Describe(sink.keys), gap < kHold ? "#139 x" : "x") << gap;
    EXPECT_EQ(decoder.Deadline(), std::nullopt);
  }
}

// A drain asks whether a key has begun to arrive, and throws away the one
// that has, together with its bytes still to come; the key after it counts.
TEST(KeyDecoderDrain, KeyStartedIsDroppedWithItsRest) {
  struct DropCase {
    std::string_view held;
    std::string_view rest;  // within the timeout
    std::string_view keys;
  };
  // What is dropped is one key, not what happens to arrive next. ESC and x are one Alt key, so
  // both go; ESC and Ctrl-A are two keys, so the #1 stays. An x after C5 cannot complete that
  // character and counts as typed, and a Ctrl-C gives its Break even after a dropped ESC.
  const DropCase cases[] = {
      {"\033", "", ""},
      {"\033", "x", ""},
      {"\033", "[Ax", "x"},
      {"\033", "\033x", "x"},
      {"\033", "\r", ""},
      {"\033", "\x01x", "#1 x"},
      {"\033[1;", "5C\033[D", "E75"},
      {"\033O", "", ""},
      {"\033\033[", "Ax", "x"},
      {"\033\033[", "11~x", "x"},
      {"\033P", "q#0\033\\x", "x"},
      {"\033[M", " !!x", "x"},
      {"\xc5", "\x91x", "x"},
      {"\xe2\x82", "\xacx", "x"},
      {"\xc5", "x", "x"},
      {"\033", "\x03", "Break"},
  };
  for (const DropCase& c : cases) {
    KeyDecoder decoder;
    Recorder sink;
    decoder.Feed(Bytes(c.held), kStart, sink);
    EXPECT_TRUE(decoder.KeyStarted()) << Describe(Typed(c.held));
    decoder.DropStarted();
    // False at once, although the rest of the dropped key may still be on its way. A drain that
    // asks again therefore sees no key to wait for.
    EXPECT_FALSE(decoder.KeyStarted()) << Describe(Typed(c.held));
    decoder.Feed(Bytes(c.rest), kStart + 10, sink);
    // Waits the half second of a split character, longer than the ESC timeout, so that a key
    // wrongly kept in either way would show up in the list.
    decoder.Tick(kStart + 10 + KeyDecoder::kSplitCharacterMs, sink);
    EXPECT_EQ(Describe(sink.keys), c.keys)
        << Describe(Typed(c.held)) << " then " << Describe(Typed(c.rest));
  }
}

TEST(KeyDecoderDrain, NothingStartedBetweenKeys) {
  KeyDecoder decoder;
  Recorder sink;
  EXPECT_FALSE(decoder.KeyStarted());
  // The last entry is a whole string that makes no key. It too must leave nothing started once its
  // BEL has come.
  for (const std::string_view whole : {"a"sv, "\033[A"sv, "\xc5\x91"sv, "\033]0;t\x07"sv}) {
    decoder.Feed(Bytes(whole), kStart, sink);
    EXPECT_FALSE(decoder.KeyStarted()) << Describe(Typed(whole));
    decoder.DropStarted();  // nothing to drop: the next key counts
  }
  decoder.Feed(Bytes("b"), kStart, sink);
  EXPECT_EQ(Describe(sink.keys), "a E72 #139 b");
}

TEST(KeyDecoderSingleByte, HighBytesGoThroughTheTable) {
  // Indexed by the byte less 0x80. Entries left at zero stand for no character, and their bytes
  // make no key.
  std::array<char32_t, 128> latin2{};
  latin2[0xF5 - 0x80] = U'\u0151';  // ő
  latin2[0xC3 - 0x80] = U'\u0102';  // Ă
  latin2[0xA1 - 0x80] = U'\u0104';  // Ą
  latin2[0xA4 - 0x80] = U'\u20AC';  // not in code page 852
  latin2[0xFE - 0x80] = U'\u2302';  // a set that has the house of 127
  KeyDecoder decoder(latin2);
  Recorder sink;
  // 0xC3 0xA1 is one UTF-8 character, but two characters here; 0x80 stands for nothing.
  decoder.Feed(Bytes("\xf5\xc3\xa1\xa4\x80x\033[A\xfe\x7f"), kStart, sink);
  // A byte goes through Unicode to code page 852: A1 becomes U+0104 and then 0xA4, while the input
  // byte A4 becomes U+20AC, which the code page lacks, and is dropped. The house from FE and the
  // Backspace from 7F stay different keys. Escape sequences work as they do with UTF-8.
  EXPECT_EQ(Describe(sink.keys),
            Describe(Keys{Ch(0x8B), Ch(0xC6), Ch(0xA4), Ch('x'), kUp, Ch(0x7F), kBackspace}));
}

TEST(KeyDecoderBurst, TenThousandBytesInOneFeed) {
  const std::string_view chunk = "172:19\r\n\033[D\xc5\x91\033[1;5C";
  const Keys chunkKeys = {Ch('1'), Ch('7'), Ch('2'), Ch(':'),  Ch('1'),
                          Ch('9'), kEnter,  Ext(75), Ch(0x8B), Ext(116)};
  std::string burst;
  Keys expected;
  // The chunk has 19 bytes and makes 10 keys, its CR LF being one Enter. The loop stops at 527
  // chunks, which is 10013 bytes and 5270 keys.
  while (burst.size() < 10000) {
    burst += chunk;
    expected.insert(expected.end(), chunkKeys.begin(), chunkKeys.end());
  }
  // Compares the keys themselves and not their text, so a lost or doubled key anywhere in the
  // burst fails the test.
  EXPECT_EQ(SentWhole(burst), expected);
}

TEST(KeyDecoderBurst, HostileBurstStillLeavesTheKeyAfterIt) {
  // One number of 5000 digits, then 5000 empty parameters, then a string of 10000 letters. The
  // decoder has to read past them to their ends and deliver just the x.
  const std::string burst = "\033[" + std::string(5000, '9') + std::string(5000, ';') + "~" +
                            "\033]" + std::string(10000, 'a') + "\x07" + "x";
  EXPECT_EQ(Describe(SentWhole(burst)), "x");
}

}  // namespace
}  // namespace longdiv
