/*
 * Turns the start-up arguments into one worksheet and hands it to the page as a single JSON
 * string. RequestOf reads the options through Take and ends the module on a bad one; RunWorksheet
 * draws a number if none was given, and SheetJson makes the tasks, derives a key entry from each
 * and writes both out. Code page 852 strings go through Text, which converts them and leaves the
 * escaping to Quoted.
 */
#include "web/web_worksheet.h"

#include <emscripten.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "practice/random_tasks.h"
#include "text/glyph_table.h"
#include "web/web_host.h"
#include "worksheet/key_entry.h"
#include "worksheet/sheet_tasks.h"
#include "worksheet/sheet_text.h"

namespace longdiv {
namespace {

constexpr int kRefused = 2;

// A 0 in grade or number means not given: the grade is then refused, the number drawn at random.
struct Request {
  int grade = 0;
  std::int32_t number = 0;
  int count = worksheet::kDefaultCount;
  bool steps = false;
};

// "--name=value" with the value in low..high.
bool Take(std::string_view argument, std::string_view name, int low, int high, int& value) {
  // False only means another option, so that RequestOf tries the next name; a matching name with a
  // bad value never returns.
  if (!argument.starts_with(name)) return false;
  const std::string_view digits = argument.substr(name.size());
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole value must be a number: "12x" stops at the x, short of the end, and an empty value
  // is an error of from_chars.
  if (error != std::errc() || end != digits.data() + digits.size() || value < low || value > high) {
    webhost::End(kRefused);
  }
  return true;
}

Request RequestOf(std::span<char*> arguments) {
  Request request;
  for (const char* argument : arguments) {
    const std::string_view given(argument);
    if (given == "--lepesek") {
      request.steps = true;
    } else if (!Take(given, "--feladatlap=", worksheet::kLowGrade, worksheet::kHighGrade,
                     request.grade) &&
               !Take(given, "--sorszam=", 1, worksheet::kHighNumber, request.number) &&
               !Take(given, "--db=", 1, worksheet::kHighCount, request.count)) {
      webhost::End(kRefused);
    }
  }
  if (request.grade == 0) webhost::End(kRefused);
  return request;
}

// A sheet of its own unless the page asked for one: the browser's randomness.
std::int32_t FreshNumber() {
  constexpr double kSeedRange = 9007199254740992.0;  // 2^53
  // Scaled up before the cast, which drops the fraction: 0.5 gives 2^52, where the bare 0.5 would
  // give 0.
  practice::RandomTasks random(static_cast<std::uint64_t>(emscripten_random() * kSeedRange));
  return random.Between(1, worksheet::kHighNumber);
}

void Quoted(std::string& json, std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  json += '"';
  for (const char c : utf8) {
    // Unsigned, since where char is signed a UTF-8 byte such as 0xC3 would be negative and pass
    // for a control character below.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      json += "\\u00";
      json += kHex[byte >> 4];
      json += kHex[byte & 0xF];
    } else {
      json += c;
    }
  }
  json += '"';
}

// Code page 852 text as a JSON string.
void Text(std::string& json, std::string_view cp852) {
  static const GlyphTable utf8 = GlyphTable::Utf8();
  std::string text;
  AppendGlyphs(text, utf8, cp852);
  Quoted(json, text);
}

void List(std::string& json, const std::vector<std::string>& texts) {
  json += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) json += ',';
    Text(json, texts[i]);
  }
  json += ']';
}

// {"grade", "number", "work": the third row, "text": the sheet as printed
// natively, "tasks": [{"line", "result", "check", "staircase", "steps"}]}.
std::string SheetJson(const Request& request) {
  const std::vector<worksheet::SheetTask> tasks =
      worksheet::MakeSheet(request.grade, request.number, request.count);
  std::vector<worksheet::KeyEntry> entries;
  // One entry a task in the same order, so that index i below means the same task in both.
  for (const worksheet::SheetTask& task : tasks) entries.push_back(worksheet::EntryOf(task.task));
  static const GlyphTable utf8 = GlyphTable::Utf8();
  const worksheet::Characters characters{
      [](std::string& out, std::string_view cp852) { AppendGlyphs(out, utf8, cp852); }, "\u2013"};
  std::string json = "{\"grade\":" + std::to_string(request.grade) +
                     ",\"number\":" + std::to_string(request.number) + ",\"work\":";
  Text(json, worksheet::WhatToWork(request.grade, tasks));
  json += ",\"text\":";
  // Quoted and not Text: characters has already made it UTF-8, and a second conversion would
  // garble it.
  Quoted(json, worksheet::SheetText({request.grade, request.number}, tasks, entries, request.steps,
                                    characters));
  json += ",\"tasks\":[";
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    json += i > 0 ? ",{\"line\":" : "{\"line\":";
    Text(json, tasks[i].task.division.line.View());
    json += ",\"result\":";
    Text(json, entries[i].result);
    json += ",\"check\":";
    Text(json, entries[i].check);
    json += ",\"staircase\":";
    List(json, entries[i].staircase);
    json += ",\"steps\":";
    // Without --lepesek the list is still there, but empty.
    List(json, request.steps ? entries[i].steps : std::vector<std::string>{});
    json += '}';
  }
  return json + "]}";
}

}  // namespace

void RunWorksheet(std::span<char*> arguments) {
  Request request = RequestOf(arguments);
  // Filled in before SheetJson, so that the JSON names the number the sheet was made from.
  if (request.number == 0) request.number = FreshNumber();
  webhost::Worksheet(SheetJson(request));
  webhost::End(0);
}

}  // namespace longdiv
