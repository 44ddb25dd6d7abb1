// The byte stream on handles, over anonymous pipes: the ends and failures
// that batch use must tell apart.
#include "windows/handle_stream.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "text/code_page.h"

namespace longdiv {
namespace {

const ShortText kName = codepage::Text("próba");

// The system's reason as one line of text, for the message that names it.
void ExpectReason(const HandleStream& stream) {
  EXPECT_NE(stream.LastError(), 0u);
  const std::string_view reason = stream.FailureReason();
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(reason.find_first_of("\r\n"), std::string_view::npos) << reason;
  EXPECT_NE(reason.back(), '.') << reason;
}

// Owns both ends of an anonymous pipe. A null handle means closed already, so a test that closes
// an end itself must set it to null, or the destructor closes it twice.
struct Pipe {
  HANDLE read = nullptr;
  HANDLE write = nullptr;
  Pipe() { CreatePipe(&read, &write, nullptr, 0); }
  ~Pipe() {
    CloseWriter();
    if (read != nullptr) CloseHandle(read);
  }
  void CloseWriter() {
    if (write != nullptr) CloseHandle(write);
    write = nullptr;
  }
};

TEST(HandleStreamTest, BytesGoThroughAsTheyAreThenTheEnd) {
  Pipe pipe;
  HandleStream out(pipe.write, kName);
  HandleStream in(pipe.read, kName);
  // Eleven bytes, with CR LF and a two-byte character, against a buffer of four: at least three
  // reads, and a changed line end would show.
  const std::string bytes = "172:19\r\n\xC5\x91\n";
  ASSERT_TRUE(out.WriteAll(bytes));
  // Without this the read after the last byte would wait for more instead of giving 0, and the
  // loop would not end.
  pipe.CloseWriter();
  std::string got;
  std::array<unsigned char, 4> buffer{};
  for (std::ptrdiff_t n = 0; (n = in.ReadSome(buffer)) > 0;) {
    got.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(n));
  }
  EXPECT_EQ(got, bytes);
  EXPECT_EQ(in.ReadSome(buffer), 0);
}

TEST(HandleStreamTest, WriteWithNobodyToReadFailsWithTheReason) {
  Pipe pipe;
  CloseHandle(pipe.read);
  pipe.read = nullptr;
  HandleStream out(pipe.write, kName);
  EXPECT_FALSE(out.WriteAll("x"));
  ExpectReason(out);
}

TEST(HandleStreamTest, NoHandleIsAFailureNotTheEnd) {
  HandleStream in(INVALID_HANDLE_VALUE, kName);
  std::array<unsigned char, 4> buffer{};
  // -1 is a failure and 0 the end, so a missing handle cannot pass for empty input.
  EXPECT_EQ(in.ReadSome(buffer), -1);
  ExpectReason(in);
  HandleStream none(nullptr, kName);
  EXPECT_FALSE(none.WriteAll("x"));
}

}  // namespace
}  // namespace longdiv
