// The byte stream on handles, over anonymous pipes: the ends and failures
// that batch use must tell apart.
#include "windows/handle_stream.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace longdiv {
namespace {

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
  HandleStream out(pipe.write);
  HandleStream in(pipe.read);
  const std::string bytes = "172:19\r\n\xC5\x91\n";
  ASSERT_TRUE(out.WriteAll(bytes));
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
  HandleStream out(pipe.write);
  EXPECT_FALSE(out.WriteAll("x"));
  EXPECT_NE(out.LastError(), 0u);
}

TEST(HandleStreamTest, NoHandleIsAFailureNotTheEnd) {
  HandleStream in(INVALID_HANDLE_VALUE);
  std::array<unsigned char, 4> buffer{};
  EXPECT_EQ(in.ReadSome(buffer), -1);
  EXPECT_NE(in.LastError(), 0u);
  HandleStream none(nullptr);
  EXPECT_FALSE(none.WriteAll("x"));
}

}  // namespace
}  // namespace longdiv
