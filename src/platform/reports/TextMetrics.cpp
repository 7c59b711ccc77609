#include "reports/TextMetrics.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reports {

QFont layoutFont(const QString& family, double size, bool bold, bool italic, bool underline) {
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setPixelSize(qMax(1, qRound(size * kFine)));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

double lineHeight(const QFont& font) { return QFontMetricsF(font).lineSpacing() / kFine; }

namespace {

// How far from the line's end a break is taken from words measured one by one:
// closer than this, the line is laid out whole, as kerning across a break or a
// last letter's overhang could tip it.
constexpr double kSureEms = 0.04;
// An italic letter leans past its width, the more so at a line's end.
constexpr double kSureItalicEms = 0.3;

// Lines of one paragraph as the text engine lays them out.
void layOutParagraph(const QString& paragraph, const QFont& font, double limit, QStringList& lines) {
  QTextLayout layout(paragraph, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(limit);
    QString piece = paragraph.mid(line.textStart(), line.textLength());
    while (piece.endsWith(' ')) piece.chop(1);
    lines << piece;
  }
  layout.endLayout();
}

// Latin text with its marks, digits and punctuation, no tab, no blank first: measured word by
// word, it lays out as the whole paragraph does away from the line's end.
bool measurableByWords(const QString& paragraph) {
  // Blanks a line starts with are laid out apart from the words.
  if (paragraph.startsWith(QLatin1Char(' '))) return false;
  for (const QChar c : paragraph) {
    // Latin-1 is Latin and common signs but for its controls (the tab among them).
    if (c.unicode() < 0x100) {
      if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0)) return false;
      continue;
    }
    if (c.category() == QChar::Other_Control) return false;
    const QChar::Script script = c.script();
    if (script != QChar::Script_Latin && script != QChar::Script_Common && script != QChar::Script_Inherited)
      return false;
  }
  return true;
}

// The widths of the words a font has drawn, remembered across reports: notes
// and lists repeat their words.
class WordWidths {
 public:
  explicit WordWidths(const QFont& font) : font_(font), metrics_(font) {}
  const QFont& font() const { return font_; }
  double width(QStringView word) {
    const std::uint32_t hash = hashOf(word);
    for (std::size_t at = hash & kMask;; at = (at + 1) & kMask) {
      const Entry& entry = entries_[at];
      if (entry.size == 0) break;
      if (entry.hash == hash && entry.size == std::size_t(word.size()) &&
          std::equal(word.utf16(), word.utf16() + word.size(), letters_.data() + entry.offset))
        return entry.width;
    }
    if (used_ >= kMostWords || letters_.size() > kMostLetters) forget();
    const double width = metrics_.horizontalAdvance(word.toString());
    std::size_t at = hash & kMask;
    while (entries_[at].size != 0) at = (at + 1) & kMask;
    entries_[at] = {hash, std::uint32_t(letters_.size()), std::uint32_t(word.size()), width};
    letters_.append(word.utf16(), std::size_t(word.size()));
    ++used_;
    return width;
  }
  // How far a letter's ink reaches past its advance, as the text engine counts
  // it at a line's end.
  double overhang(QChar letter) {
    const auto found = overhangs_.constFind(letter.unicode());
    if (found != overhangs_.cend()) return *found;
    return *overhangs_.insert(letter.unicode(), std::max(0.0, -metrics_.rightBearing(letter)));
  }
  // Whether two letters side by side take just their own advances: no kerning
  // between them that measuring them apart would miss.
  bool apart(QChar first, QChar second) {
    const quint32 pair = quint32(first.unicode()) << 16 | second.unicode();
    const auto found = apart_.constFind(pair);
    if (found != apart_.cend()) return *found;
    const QChar letters[] = {first, second};
    const QString both(letters, 2);
    return *apart_.insert(pair, metrics_.horizontalAdvance(both) ==
                                    metrics_.horizontalAdvance(first) + metrics_.horizontalAdvance(second));
  }

 private:
  // The words lie side by side in one text, found by their hash in a table open
  // to the next free place: a note's words are looked up without copying them
  // and with no allocation per word.
  struct Entry {
    std::uint32_t hash = 0;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;  // 0: a free place (the empty word is never measured)
    double width = 0;
  };
  static constexpr std::size_t kPlaces = 16384;  // twice the words kept, so that runs stay short
  static constexpr std::size_t kMask = kPlaces - 1;
  static constexpr std::size_t kMostWords = kPlaces / 2;
  static constexpr std::size_t kMostLetters = 1 << 20;

  static std::uint32_t hashOf(QStringView word) {
    std::uint32_t hash = 2166136261u;
    for (const QChar c : word) hash = (hash ^ c.unicode()) * 16777619u;
    return hash;
  }
  void forget() {
    std::fill(entries_.begin(), entries_.end(), Entry{});
    letters_.clear();
    used_ = 0;
  }

  QFont font_;
  QFontMetricsF metrics_;
  std::vector<Entry> entries_ = std::vector<Entry>(kPlaces);
  std::u16string letters_;
  std::size_t used_ = 0;
  QHash<char16_t, double> overhangs_;
  QHash<quint32, bool> apart_;
};

WordWidths& wordWidthsIn(const QFont& font) {
  thread_local std::vector<std::unique_ptr<WordWidths>> fonts;
  for (const auto& known : fonts)
    if (known->font() == font) return *known;
  if (fonts.size() >= 16) fonts.erase(fonts.begin());
  return *fonts.emplace_back(std::make_unique<WordWidths>(font));
}

// Where the line-breaking rules allow a break inside a run of characters, as
// offsets into it; the run's end is not among them.
std::vector<qsizetype> ruleBreaksIn(QStringView run) {
  std::vector<qsizetype> breaks;
  QTextBoundaryFinder rules(QTextBoundaryFinder::Line, run.data(), run.size());
  for (qsizetype at = rules.toNextBoundary(); at > 0 && at < run.size(); at = rules.toNextBoundary())
    breaks.push_back(at);
  return breaks;
}

bool latinLetterOrDigit(char16_t u) {
  return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
         (u >= 0xc0 && u <= 0xff && u != 0xd7 && u != 0xf7);
}

bool stopOrComma(char16_t u) { return u == u'.' || u == u',' || u == u';' || u == u':' || u == u'!' || u == u'?'; }

// Letters and digits of Latin-1 never break between one another, nor before the
// stops and commas that end a word.
bool unbreakable(QStringView word) {
  qsizetype at = 0;
  while (at < word.size() && latinLetterOrDigit(word.at(at).unicode())) ++at;
  if (at == 0) return word.isEmpty();
  while (at < word.size() && stopOrComma(word.at(at).unicode())) ++at;
  return at == word.size();
}

// The rules' breaks inside a word of Latin-1, remembered: the rules see no
// further back than the blanks before a word (which they are given, as a number
// reads differently at the paragraph's start), and notes repeat their words.
const std::vector<qsizetype>& ruleBreaksInWord(QStringView word, bool afterBlank) {
  static const std::vector<qsizetype> none;
  if (unbreakable(word)) return none;
  thread_local QHash<QString, std::vector<qsizetype>> known;
  thread_local QString text;  // the key, its room kept from word to word
  text.resize(0);
  if (afterBlank) text += QLatin1Char(' ');
  text += word;
  auto found = known.constFind(text);
  if (found == known.cend()) {
    if (known.size() >= 16384) known.clear();
    std::vector<qsizetype> breaks = ruleBreaksIn(text);
    if (afterBlank) {
      // Offsets into the word: the break after the blank is the word's start.
      breaks.erase(std::remove(breaks.begin(), breaks.end(), qsizetype(1)), breaks.end());
      for (qsizetype& at : breaks) --at;
    }
    found = known.insert(text, std::move(breaks));
  }
  return *found;
}

// Latin-1 whose words meet their blanks with letters, digits and common
// punctuation: around other signs, or with figures on both sides, the rules read
// a number across the blanks, so a word's breaks depend on its neighbours.
bool breaksWordByWord(const QString& paragraph) {
  const qsizetype size = paragraph.size();
  const auto letter = [](char16_t u) { return latinLetterOrDigit(u) && (u < u'0' || u > u'9'); };
  const auto quote = [](char16_t u) { return u == u'\'' || u == u'"'; };
  for (qsizetype at = 0; at < size; ++at) {
    const char16_t u = paragraph.at(at).unicode();
    if (u >= 0x100) return false;
    if (u != u' ' || at == 0) continue;
    // The signs either side of the run of blanks.
    const char16_t before = paragraph.at(at - 1).unicode();
    while (at + 1 < size && paragraph.at(at + 1) == QLatin1Char(' ')) ++at;
    if (at + 1 == size) break;
    const char16_t after = paragraph.at(at + 1).unicode();
    const bool quietBefore = letter(before) || stopOrComma(before) || quote(before);
    const bool quietAfter = latinLetterOrDigit(after) || quote(after) || after == u'(';
    const bool figureAfterLetter = (before >= u'0' && before <= u'9') && letter(after);
    if (!(quietBefore && quietAfter) && !figureAfterLetter) return false;
  }
  return true;
}

// Where a line may break, as the text engine breaks it, into `breaks`: where the
// line-breaking rules allow and after every run of blanks; the paragraph's end last.
void breakOpportunities(const QString& paragraph, std::vector<qsizetype>& breaks) {
  breaks.clear();
  const qsizetype size = paragraph.size();
  if (breaksWordByWord(paragraph)) {
    // Word by word: a break after each run of blanks, and the rules' breaks inside each word.
    for (qsizetype start = 0; start < size;) {
      qsizetype end = start;
      while (end < size && paragraph.at(end) != QLatin1Char(' ')) ++end;
      for (const qsizetype at : ruleBreaksInWord(QStringView(paragraph).mid(start, end - start), start > 0))
        breaks.push_back(start + at);
      while (end < size && paragraph.at(end) == QLatin1Char(' ')) ++end;
      if (end > start) breaks.push_back(end);
      start = end;
    }
    return;
  }
  // The rules see a letter of the alphabet as any other, a figure as any other:
  // dates and amounts of one pattern break alike, found once.
  thread_local QHash<QString, std::vector<qsizetype>> byPattern;
  constexpr qsizetype kLongestPattern = 64;
  QString pattern;
  if (size <= kLongestPattern) {
    pattern = paragraph;
    for (QChar& c : pattern) {
      const char16_t u = c.unicode();
      if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'))
        c = QLatin1Char('a');
      else if (u >= u'0' && u <= u'9')
        c = QLatin1Char('0');
    }
    if (const auto found = byPattern.constFind(pattern); found != byPattern.cend()) {
      breaks = *found;
      return;
    }
  }
  QTextBoundaryFinder rules(QTextBoundaryFinder::Line, paragraph);
  qsizetype rule = rules.toNextBoundary();
  for (qsizetype at = 1; at <= size; ++at) {
    while (rule >= 0 && rule < at) rule = rules.toNextBoundary();
    const bool afterBlanks =
        at < size && paragraph.at(at - 1) == QLatin1Char(' ') && paragraph.at(at) != QLatin1Char(' ');
    if (rule == at || afterBlanks || at == size) breaks.push_back(at);
  }
  if (size <= kLongestPattern) {
    if (byPattern.size() >= 4096) byPattern.clear();
    byPattern.insert(pattern, breaks);
  }
}

// Whether the line of pieces starting at `starts` and ending at `end`, `width`
// wide as measured apart, is wider than `limit` as the text engine lays it out:
// the pieces side by side with no kerning between them, the last letter's ink
// counted. None where the pieces kern with their neighbours, or the answer lies
// within the engine's rounding.
std::optional<bool> exactlyOver(WordWidths& widths, const QString& paragraph, const std::vector<qsizetype>& starts,
                                qsizetype end, double width, double limit) {
  const auto at = [&paragraph](qsizetype i) { return paragraph.at(i); };
  const qsizetype size = paragraph.size();
  if (end <= starts.front() || at(end - 1).unicode() >= 0x100) return std::nullopt;
  for (std::size_t k = 1; k < starts.size(); ++k) {
    qsizetype before = starts[k];
    while (at(before - 1) == QLatin1Char(' ')) --before;
    if (before == starts[k]) {
      if (!widths.apart(at(before - 1), at(before))) return std::nullopt;
    } else if (!widths.apart(at(before - 1), u' ') || !widths.apart(u' ', at(starts[k])) ||
               (starts[k] - before > 1 && !widths.apart(u' ', u' '))) {
      return std::nullopt;
    }
  }
  if (end < size && !widths.apart(at(end - 1), at(end))) return std::nullopt;
  // The engine adds its widths in 64ths of a pixel.
  constexpr double kRounding = 2.0 / 64;
  const double over = width + widths.overhang(at(end - 1)) - limit;
  if (std::abs(over) <= kRounding) return std::nullopt;
  return over > 0;
}

// Breaks the paragraph at its break opportunities, each piece measured once; false
// (and no line added) where a break lies too near the line's end to be sure, or a
// piece is wider than the line and must be broken inside.
bool breakByWords(const QString& paragraph, const QFont& font, double limit, QStringList& lines) {
  if (!measurableByWords(paragraph)) return false;
  WordWidths& widths = wordWidthsIn(font);
  const double sure = (font.italic() ? kSureItalicEms : kSureEms) *
                      (font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize());
  const double space = widths.width(u" ");
  const qsizetype before = lines.size();
  // A piece's line, without the blanks it ends with.
  const auto addLine = [&paragraph, &lines](qsizetype start, qsizetype end) {
    while (end > start && paragraph.at(end - 1) == QLatin1Char(' ')) --end;
    lines << paragraph.mid(start, end - start);
  };
  const auto giveUp = [&lines, before] {
    lines.resize(before);
    return false;
  };
  thread_local std::vector<qsizetype> starts;  // the line's pieces, their room kept
  starts.assign(1, 0);
  double used = 0;  // the line's pieces with their trailing blanks
  qsizetype from = 0;
  // The breaks' room is kept from paragraph to paragraph.
  thread_local std::vector<qsizetype> breaks;
  breakOpportunities(paragraph, breaks);
  for (const qsizetype to : breaks) {
    qsizetype end = to;
    while (end > from && paragraph.at(end - 1) == QLatin1Char(' ')) --end;
    const double word = end > from ? widths.width(QStringView(paragraph).mid(from, end - from)) : 0;
    const double reach = used + word;
    if (from != starts.front()) starts.push_back(from);
    bool over = reach > limit;
    if (std::abs(reach - limit) < sure) {
      const std::optional<bool> exactly = exactlyOver(widths, paragraph, starts, end, reach, limit);
      if (!exactly) return giveUp();
      over = *exactly;
    }
    if (over) {
      if (from == starts.front()) return giveUp();
      addLine(starts.front(), from);
      starts.assign(1, from);
      used = 0;
      if (word > limit) return giveUp();
      if (std::abs(word - limit) < sure) {
        const std::optional<bool> exactly = exactlyOver(widths, paragraph, starts, end, word, limit);
        if (!exactly || *exactly) return giveUp();
      }
    }
    used += word + double(to - end) * space;
    from = to;
  }
  addLine(starts.front(), paragraph.size());
  return true;
}

}  // namespace

namespace {

// The text's paragraphs, whichever line ends it was written with.
QStringList paragraphsOf(const QString& text) {
  if (!text.contains(QLatin1Char('\r'))) return text.split(QLatin1Char('\n'));
  QString normalised = text;
  normalised.replace("\r\n", "\n").replace('\r', '\n');
  return normalised.split(QLatin1Char('\n'));
}

// Each paragraph broken at its words where that is sure (wordsFirst), else laid out whole.
QStringList wrapParagraphs(const QString& text, const QFont& font, double width, bool wordsFirst) {
  QStringList lines;
  if (text.isEmpty()) return lines;
  const double limit = qMax(1.0, width * kFine);
  // Most texts are one paragraph: no list of them is made.
  if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
    if (!wordsFirst || !breakByWords(text, font, limit, lines)) layOutParagraph(text, font, limit, lines);
    return lines;
  }
  for (const QString& paragraph : paragraphsOf(text)) {
    if (paragraph.isEmpty())
      lines << QString();
    else if (!wordsFirst || !breakByWords(paragraph, font, limit, lines))
      layOutParagraph(paragraph, font, limit, lines);
  }
  return lines;
}

}  // namespace

QStringList wrapTextWhole(const QString& text, const QFont& font, double width) {
  return wrapParagraphs(text, font, width, false);
}

QStringList wrapText(const QString& text, const QFont& font, double width) {
  return wrapParagraphs(text, font, width, true);
}

}  // namespace reports
