#include "RichText.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace ui {

namespace {

bool isRichText(QStringView stored) { return stored.trimmed().startsWith(u"{\\rtf"); }

// Groups whose text is never shown.
bool isHiddenDestination(QStringView word) {
  static constexpr QStringView kHidden[] = {u"fonttbl", u"colortbl", u"stylesheet", u"info",     u"pict",
                                            u"header",  u"footer",   u"object",     u"themedata"};
  for (const QStringView hidden : kHidden)
    if (word == hidden) return true;
  return false;
}

class RtfReader {
 public:
  explicit RtfReader(QString source) : s_(std::move(source)) {
    out_.reserve(s_.size());
    hidden_.reserve(16);
  }

  QString read() {
    const QChar* text = s_.constData();
    const qsizetype size = s_.size();
    while (i_ < size) {
      // A run of plain characters goes in whole.
      const qsizetype run = i_;
      while (i_ < size && !isMark(text[i_])) ++i_;
      if (i_ > run && !hidden_.back()) out_.append(text + run, i_ - run);
      if (i_ == size) break;
      const QChar c = text[i_++];
      if (c == '{')
        hidden_.push_back(hidden_.back());
      else if (c == '}') {
        if (hidden_.size() > 1) hidden_.pop_back();
      } else if (c == '\\')
        control();
    }
    while (out_.endsWith('\n') || out_.endsWith(' ')) out_.chop(1);
    return out_;
  }

 private:
  // What ends a run of plain text: a group, a control word, or a line break of the source (no text).
  static bool isMark(QChar c) { return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n'; }

  void put(QChar c) {
    if (!hidden_.back()) out_ += c;
  }

  void control() {
    if (i_ >= s_.size()) return;
    const QChar c = s_[i_];
    if (c == '\\' || c == '{' || c == '}') {
      put(c);
      ++i_;
    } else if (c == '\'') {
      bool ok = false;
      const int code = QStringView(s_).mid(i_ + 1, 2).toInt(&ok, 16);
      if (ok) put(QChar(code));
      i_ += 3;
    } else if (c == '*') {
      hidden_.back() = true;
      ++i_;
    } else if (c.isLetter()) {
      word();
    } else {
      if (c == '~') put(' ');
      ++i_;
    }
  }

  void word() {
    const int start = i_;
    while (i_ < s_.size() && s_[i_].isLetter()) ++i_;
    const QStringView name = QStringView(s_).mid(start, i_ - start);
    const int numberStart = i_;
    if (i_ < s_.size() && s_[i_] == '-') ++i_;
    while (i_ < s_.size() && s_[i_].isDigit()) ++i_;
    // Most words carry no number: nothing to read then.
    const int number = i_ == numberStart ? 0 : QStringView(s_).mid(numberStart, i_ - numberStart).toInt();
    if (i_ < s_.size() && s_[i_] == ' ') ++i_;
    if (name == u"par" || name == u"line")
      put('\n');
    else if (name == u"tab")
      put('\t');
    else if (name == u"u") {
      put(QChar(number < 0 ? number + 65536 : number));
      // The stand-in character for readers without Unicode.
      if (i_ < s_.size() && s_[i_] != '\\' && s_[i_] != '{' && s_[i_] != '}') ++i_;
    } else if (isHiddenDestination(name))
      hidden_.back() = true;
  }

  const QString s_;
  int i_ = 0;
  std::vector<char> hidden_{false};  // per open group
  QString out_;
};

}  // namespace

bool mayBeRichText(QAnyStringView stored) {
  const auto codeOf = [](auto c) -> char32_t {
    using Char = std::decay_t<decltype(c)>;
    if constexpr (std::is_same_v<Char, QChar>)
      return c.unicode();
    else if constexpr (std::is_same_v<Char, QLatin1Char>)
      return static_cast<unsigned char>(c.toLatin1());
    else
      return static_cast<unsigned char>(c);
  };
  return stored.visit([&](auto view) {
    for (const auto c : view) {
      const char32_t code = codeOf(c);
      if (code == u' ' || (code >= u'\t' && code <= u'\r')) continue;
      // Past ASCII, trimming might take more than blanks: left to plainText().
      return code == u'{' || code >= 0x80;
    }
    return false;
  });
}

QString plainText(const QString& stored) {
  if (!isRichText(stored)) return stored;
  // Blanks around the document are no text of it.
  return RtfReader(stored.trimmed()).read();
}

}  // namespace ui
