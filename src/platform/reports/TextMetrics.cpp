#include "reports/TextMetrics.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <span>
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

// The widths of the words a font has drawn, remembered across reports: notes
// and lists repeat their words.
class WordWidths {
 public:
  explicit WordWidths(const QFont& font)
      : font_(font),
        metrics_(font),
        space_(width(u" ")),
        sure_((font.italic() ? kSureItalicEms : kSureEms) *
              (font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize())) {}
  const QFont& font() const { return font_; }
  // The same font again, held from now on: the next asker with that very copy
  // is known at once, with no comparison of the fonts' settings.
  void share(const QFont& same) { font_ = same; }
  double space() const { return space_; }
  // How far from a line's end a break is sure from words measured apart.
  double sure() const { return sure_; }
  // A word's letters hashed as they are read.
  struct Hash {
    std::uint32_t value = 2166136261u;
    void add(char16_t letter) { value = (value ^ letter) * 16777619u; }
  };

  double width(QStringView word) {
    Hash hash;
    for (const QChar c : word) hash.add(c.unicode());
    return width(word, hash);
  }
  // The word's measure, its letters hashed already. Found in place, as every
  // word of a note asks; a word not met before is measured out of the way.
  Q_ALWAYS_INLINE double width(QStringView word, Hash hashed) {
    const std::uint32_t hash = hashed.value;
    const std::size_t mask = entries_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      const Entry& entry = entries_[at];
      if (entry.size == 0) break;
      if (entry.hash == hash && entry.size == std::size_t(word.size()) && sameLetters(word, entry.offset))
        return entry.width;
    }
    return measure(word, hash);
  }
  // A word not met before, measured and kept.
  Q_NEVER_INLINE double measure(QStringView word, std::uint32_t hash) {
    if (used_ >= kMostWords || letters_.size() > kMostLetters) forget();
    if (2 * (used_ + 1) > entries_.size()) grow();
    const double width = metrics_.horizontalAdvance(word.toString());
    place({hash, std::uint32_t(letters_.size()), std::uint32_t(word.size()), width});
    letters_.append(word.utf16(), std::size_t(word.size()));
    ++used_;
    return width;
  }
  // How far a letter's ink reaches past its advance, as the text engine counts
  // it at a line's end: read in place, measured out of the way the first time.
  Q_ALWAYS_INLINE double overhang(QChar letter) {
    if (letter.unicode() < 0x100) {
      // Latin-1, a line's last letter the most often, from a table read without hashing.
      const float known = latin1Overhangs_[letter.unicode()];
      if (!std::isnan(known)) return known;
    }
    return overhangBeyondTable(letter);
  }
  // A Latin-1 letter's overhang measured the first time, any other's found by its hash.
  Q_NEVER_INLINE double overhangBeyondTable(QChar letter) {
    if (letter.unicode() < 0x100)
      return latin1Overhangs_[letter.unicode()] = float(std::max(0.0, -metrics_.rightBearing(letter)));
    const auto found = overhangs_.constFind(letter.unicode());
    if (found != overhangs_.cend()) return *found;
    return *overhangs_.insert(letter.unicode(), std::max(0.0, -metrics_.rightBearing(letter)));
  }
  // What two letters side by side take beyond their own advances: the kerning
  // between them that measuring them apart misses, 0 where none.
  double kerning(QChar first, QChar second) {
    const char16_t a = first.unicode();
    const char16_t b = second.unicode();
    if (a < 0x80 && b < 0x80) {
      // ASCII pairs, the most of a note's, from a table read without hashing.
      float& known = asciiKerning_[std::size_t(a) << 7 | b];
      if (std::isnan(known)) known = float(measuredKerning(first, second));
      return known;
    }
    const quint32 pair = quint32(a) << 16 | b;
    const auto found = kerning_.constFind(pair);
    if (found != kerning_.cend()) return *found;
    return *kerning_.insert(pair, measuredKerning(first, second));
  }
  // Whether two letters side by side take just their own advances.
  bool apart(QChar first, QChar second) { return kerning(first, second) == 0; }
  // The kerning of a letter and a blank beside it, before it where `blankFirst`:
  // none at all between the blank and ASCII in most faces, found once.
  double blankKerning(char16_t letter, bool blankFirst) {
    if (letter < 0x80 && !asciiBlankKerns()) return 0;
    return blankFirst ? kerning(u' ', letter) : kerning(letter, u' ');
  }
  bool asciiBlankKerns() {
    if (!asciiBlankKerns_) {
      bool kerns = false;
      for (char16_t letter = 0x20; letter < 0x7f && !kerns; ++letter)
        kerns = kerning(letter, u' ') != 0 || kerning(u' ', letter) != 0;
      asciiBlankKerns_ = kerns;
    }
    return *asciiBlankKerns_;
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
  // The table has twice the places of the words kept, so that runs stay short,
  // and starts small, so that a report's few hundred words lie close together.
  static constexpr std::size_t kFirstPlaces = 1024;
  static constexpr std::size_t kMostWords = 8192;
  static constexpr std::size_t kMostLetters = 1 << 20;

  // Four letters at a time, then letter by letter, as words are short: no call
  // to compare memory.
  bool sameLetters(QStringView word, std::size_t offset) const {
    const char16_t* kept = letters_.data() + offset;
    const char16_t* letters = word.utf16();
    const qsizetype size = word.size();
    qsizetype at = 0;
    for (; at + 4 <= size; at += 4) {
      std::uint64_t four = 0;
      std::uint64_t keptFour = 0;
      std::memcpy(&four, letters + at, sizeof four);
      std::memcpy(&keptFour, kept + at, sizeof keptFour);
      if (four != keptFour) return false;
    }
    for (; at < size; ++at)
      if (letters[at] != kept[at]) return false;
    return true;
  }
  void place(const Entry& entry) {
    const std::size_t mask = entries_.size() - 1;
    std::size_t at = entry.hash & mask;
    while (entries_[at].size != 0) at = (at + 1) & mask;
    entries_[at] = entry;
  }
  void grow() {
    std::vector<Entry> kept(entries_.size() * 2);
    kept.swap(entries_);
    for (const Entry& entry : kept)
      if (entry.size != 0) place(entry);
  }
  double measuredKerning(QChar first, QChar second) const {
    const QChar letters[] = {first, second};
    return metrics_.horizontalAdvance(QString(letters, 2)) - metrics_.horizontalAdvance(first) -
           metrics_.horizontalAdvance(second);
  }
  void forget() {
    entries_.assign(kFirstPlaces, Entry{});
    letters_.clear();
    used_ = 0;
  }

  QFont font_;
  QFontMetricsF metrics_;
  std::vector<Entry> entries_ = std::vector<Entry>(kFirstPlaces);
  std::u16string letters_;
  std::size_t used_ = 0;
  double space_ = 0;
  double sure_ = 0;
  QHash<char16_t, double> overhangs_;
  QHash<quint32, double> kerning_;
  std::optional<bool> asciiBlankKerns_;
  std::vector<float> latin1Overhangs_ = std::vector<float>(256, std::numeric_limits<float>::quiet_NaN());
  std::vector<float> asciiKerning_ = std::vector<float>(128 * 128, std::numeric_limits<float>::quiet_NaN());
};

WordWidths& wordWidthsIn(const QFont& font) {
  thread_local std::vector<std::unique_ptr<WordWidths>> fonts;
  // A report's texts come in a few fonts, mostly one after the other in the same.
  thread_local WordWidths* last = nullptr;
  if (last && last->font() == font) {
    last->share(font);
    return *last;
  }
  for (const auto& known : fonts)
    if (known->font() == font) {
      known->share(font);
      return *(last = known.get());
    }
  if (fonts.size() >= 16) fonts.erase(fonts.begin());
  return *(last = fonts.emplace_back(std::make_unique<WordWidths>(font)).get());
}

// What line breaking asks of a Latin-1 character, read from one table.
enum Latin1Class : std::uint8_t {
  kLetter = 1,  // a Latin letter of Latin-1 (not a figure, nor × or ÷)
  kFigure = 2,
  kStop = 4,  // a stop or comma that may end a word: . , ; : ! ?
  kQuote = 8,
  kBlank = 16,
  // C0 and C1 controls, the tab among them, and the soft hyphen, which shows and
  // takes room only where the line breaks at it: laid out with the whole paragraph.
  kControl = 32,
  kOpening = 64,  // (
};

constexpr std::array<std::uint8_t, 256> latin1Classes() {
  std::array<std::uint8_t, 256> classes{};
  for (int u = 0; u < 256; ++u) {
    std::uint8_t c = 0;
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= 0xc0 && u != 0xd7 && u != 0xf7)) c |= kLetter;
    if (u >= '0' && u <= '9') c |= kFigure;
    if (u == '.' || u == ',' || u == ';' || u == ':' || u == '!' || u == '?') c |= kStop;
    if (u == '\'' || u == '"') c |= kQuote;
    if (u == ' ') c |= kBlank;
    if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0xad) c |= kControl;
    if (u == '(') c |= kOpening;
    classes[std::size_t(u)] = c;
  }
  return classes;
}

constexpr std::array<std::uint8_t, 256> kLatin1 = latin1Classes();

// A Latin-1 character's classes; none for any other.
std::uint8_t classOf(char16_t u) { return u < 0x100 ? kLatin1[u] : 0; }

// Where the line-breaking rules allow a break inside a run of characters, as
// offsets into it; the run's end is not among them.
std::vector<qsizetype> ruleBreaksIn(QStringView run) {
  std::vector<qsizetype> breaks;
  QTextBoundaryFinder rules(QTextBoundaryFinder::Line, run.data(), run.size());
  for (qsizetype at = rules.toNextBoundary(); at > 0 && at < run.size(); at = rules.toNextBoundary())
    breaks.push_back(at);
  return breaks;
}

// The rules' breaks inside a word of Latin-1 that is more than letters and
// digits ending in stops or commas (those never break inside), remembered: the
// rules see no further back than the blanks before a word (which they are given,
// as a number reads differently at the paragraph's start), and notes repeat their words.
const std::vector<qsizetype>& ruleBreaksInWord(QStringView word, bool afterBlank) {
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

// Whether a character past Latin-1 lays out as the line-breaking rules see it,
// `before` the one before it (a blank at the paragraph's start). Not so: other
// blanks, which the engine leaves out of a line's end; line and paragraph
// separators and the object sign, where it ends a line; joiners and direction
// marks, which join or reorder their neighbours (zero-width spaces and joiners
// of words are drawn as nothing); and a mark on a blank or on a sign drawn as
// nothing, which the engine keeps with it where the rules break between them.
bool measuredAsTheRulesSee(QChar c, QChar before) {
  switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return false;
    case QChar::Other_Format: return c == QChar(0x200b) || c == QChar(0x2060) || c == QChar(0xfeff);
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
      if (before == QLatin1Char(' ') || before.category() == QChar::Other_Format) return false;
      break;
    default: break;
  }
  if (c == QChar::ObjectReplacementCharacter) return false;
  // A mark of another script too: on a Latin letter it is shaped as its own script's.
  const QChar::Script script = c.script();
  return script == QChar::Script_Latin || script == QChar::Script_Common || script == QChar::Script_Inherited;
}

// Latin text with its marks, digits and punctuation, no control, no blank first:
// measured piece by piece, it lays out as the whole paragraph does away from the line's end.
// A text's pattern (its ASCII letters and figures each alike) answers this as the text does.
bool measurableByPieces(const QString& paragraph) {
  // Blanks a line starts with are laid out apart from the words.
  if (paragraph.startsWith(QLatin1Char(' '))) return false;
  QChar before = QLatin1Char(' ');
  for (const QChar c : paragraph) {
    if (c.unicode() < 0x100) {
      if (kLatin1[c.unicode()] & kControl) return false;
    } else if (!measuredAsTheRulesSee(c, before)) {
      return false;
    }
    before = c;
  }
  return true;
}

// A Latin-1 character as the line-breaking rules see it: every ASCII letter as
// 'a', every figure as '0', any other as itself.
constexpr std::array<char16_t, 256> latin1Shapes() {
  std::array<char16_t, 256> shapes{};
  for (int u = 0; u < 256; ++u) {
    const std::uint8_t kind = kLatin1[std::size_t(u)];
    shapes[std::size_t(u)] = (kind & kLetter) && u < 0x80 ? u'a' : (kind & kFigure) ? u'0' : char16_t(u);
  }
  return shapes;
}

constexpr std::array<char16_t, 256> kLatin1Shapes = latin1Shapes();

// Where a line may break, as the text engine breaks it: where the line-breaking
// rules allow and after every run of blanks; the paragraph's end last. None
// where the paragraph cannot be measured by pieces. The breaks stay as they are
// until the next paragraph's are asked for.
const std::vector<qsizetype>* breaksByPieces(const QString& paragraph) {
  thread_local std::vector<qsizetype> breaks;  // their room kept from text to text
  // The pattern whose breaks `breaks` holds: a column's dates come one after the other.
  thread_local std::u16string lastPattern;
  thread_local bool lastMeasurable = false;
  const qsizetype size = paragraph.size();
  // The rules see a letter of the alphabet as any other, a figure as any other:
  // dates and amounts of one pattern break alike, found once. Whether a text is
  // measurable by pieces is the pattern's too, as letters and figures are.
  struct Known {
    bool measurable = false;
    std::vector<qsizetype> breaks;
  };
  thread_local QHash<QString, Known> byPattern;
  thread_local QString pattern;  // its room kept from text to text
  constexpr qsizetype kLongestPattern = 64;
  if (size <= kLongestPattern) {
    pattern.resize(size);
    const char16_t* from = reinterpret_cast<const char16_t*>(paragraph.constData());
    char16_t* to = reinterpret_cast<char16_t*>(pattern.data());
    for (qsizetype at = 0; at < size; ++at) to[at] = from[at] < 0x100 ? kLatin1Shapes[from[at]] : from[at];
    const std::u16string_view shape(to, std::size_t(size));
    // Compared as memory: a date's twenty letters, row after row.
    if (!lastPattern.empty() && lastPattern.size() == shape.size() &&
        std::memcmp(lastPattern.data(), shape.data(), shape.size() * sizeof(char16_t)) == 0)
      return lastMeasurable ? &breaks : nullptr;
    if (const auto found = byPattern.constFind(pattern); found != byPattern.cend()) {
      breaks = found->breaks;
      lastPattern.assign(shape);
      lastMeasurable = found->measurable;
      return lastMeasurable ? &breaks : nullptr;
    }
  }
  lastPattern.clear();
  breaks.clear();
  const bool measurable = measurableByPieces(paragraph);
  if (measurable) {
    QTextBoundaryFinder rules(QTextBoundaryFinder::Line, paragraph);
    qsizetype rule = rules.toNextBoundary();
    for (qsizetype at = 1; at <= size; ++at) {
      while (rule >= 0 && rule < at) rule = rules.toNextBoundary();
      const bool afterBlanks =
          at < size && paragraph.at(at - 1) == QLatin1Char(' ') && paragraph.at(at) != QLatin1Char(' ');
      if (rule == at || afterBlanks || at == size) breaks.push_back(at);
    }
  }
  if (size <= kLongestPattern) {
    if (byPattern.size() >= 4096) byPattern.clear();
    byPattern.insert(pattern, Known{measurable, breaks});
    lastPattern.assign(reinterpret_cast<const char16_t*>(pattern.constData()), std::size_t(size));
    lastMeasurable = measurable;
  }
  return measurable ? &breaks : nullptr;
}

// Whether the line of pieces starting at `starts` and ending at `end`, `width`
// wide as measured apart, is wider than `limit` as the text engine lays it out:
// the pieces side by side with no kerning between them, the last letter's ink
// counted. None where the pieces kern with their neighbours, or the answer lies
// within the engine's rounding.
std::optional<bool> exactlyOver(WordWidths& widths, const QString& paragraph, std::span<const qsizetype> starts,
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

// Breaks one paragraph at its break opportunities, each piece measured once.
class LineBreaker {
 public:
  LineBreaker(const QString& paragraph, const QFont& font, double limit, QStringList& lines)
      : paragraph_(paragraph),
        letters_(reinterpret_cast<const char16_t*>(paragraph.constData())),
        size_(paragraph.size()),
        widths_(wordWidthsIn(font)),
        limit_(limit),
        sure_(widths_.sure()),
        space_(widths_.space()),
        asciiBlanksQuiet_(!widths_.asciiBlankKerns()),
        lines_(lines),
        before_(lines.size()) {
    starts_.reset(0);
    spans_.clear();
  }

  // The paragraph's lines added; false (and none added) where a break lies too
  // near the line's end to be sure, or a piece is wider than the line and must
  // be broken inside.
  // `room`, where given, is the paragraph itself: its letters become its first
  // line where no one else holds them, which spares a copy of a long note.
  bool run(QString* room = nullptr) {
    Outcome outcome = Outcome::NotWords;
    if (size_ > 0 && letters_[0] != u' ') outcome = byWords();
    if (outcome == Outcome::NotWords) {
      restart();
      const std::vector<qsizetype>* breaks = breaksByPieces(paragraph_);
      outcome = breaks && byRules(*breaks) ? Outcome::Sure : Outcome::Unsure;
    }
    if (outcome != Outcome::Sure) {
      restart();
      return false;
    }
    addLine(starts_.front(), size_);
    if (spans_.size() == 1 && spans_.front() == std::pair<qsizetype, qsizetype>(0, size_)) {
      // One line, the whole paragraph (a date, a name, an amount): the text itself, no copy.
      lines_ << paragraph_;
      return true;
    }
    const bool ownRoom = room && room->isDetached();
    for (std::size_t k = ownRoom ? 1 : 0; k < spans_.size(); ++k)
      lines_ << paragraph_.mid(spans_[k].first, spans_[k].second - spans_[k].first);
    if (ownRoom) {
      // The first line starts the paragraph.
      room->truncate(spans_.front().second);
      lines_.insert(before_, std::move(*room));
    }
    return true;
  }

 private:
  enum class Outcome { Sure, Unsure, NotWords };

  // Word by word, each word read once: its letters hashed for its measure, and
  // whether it is letters and digits ending in stops or commas, which never
  // break inside. That holds for Latin-1 whose words meet their blanks with
  // letters, digits and common punctuation: around other signs, or with figures
  // on both sides, the rules read a number across the blanks, so a word's breaks
  // depend on its neighbours (NotWords).
  Outcome byWords() {
    for (qsizetype start = 0; start < size_;) {
      WordWidths::Hash hash;
      enum { Letters, Stops, Other } shape = Letters;
      qsizetype end = start;
      // Letters and digits first, the most of a word, read with the least asked.
      for (; end < size_ && letters_[end] < 0x100 && (kLatin1[letters_[end]] & (kLetter | kFigure)); ++end)
        hash.add(letters_[end]);
      for (; end < size_ && letters_[end] != u' '; ++end) {
        const char16_t u = letters_[end];
        if (u >= 0x100 || (kLatin1[u] & kControl)) return Outcome::NotWords;
        hash.add(u);
        const std::uint8_t kind = kLatin1[u];
        if (shape == Letters && !(kind & (kLetter | kFigure)))
          shape = end > start && (kind & kStop) ? Stops : Other;
        else if (shape == Stops && !(kind & kStop))
          shape = Other;
      }
      qsizetype to = end;
      while (to < size_ && letters_[to] == u' ') ++to;
      if (to < size_ && to > end && !quietBlanks(letters_[end - 1], letters_[to])) return Outcome::NotWords;
      if (shape == Other) {
        qsizetype from = start;
        const QStringView word = QStringView(paragraph_).mid(start, end - start);
        for (const qsizetype at : ruleBreaksInWord(word, start > 0)) {
          if (!fits(from, start + at, start + at, measured(from, start + at))) return Outcome::Unsure;
          from = start + at;
        }
        if (!fits(from, end, to, measured(from, end))) return Outcome::Unsure;
      } else if (!fits(start, end, to, widths_.width(QStringView(paragraph_).mid(start, end - start), hash))) {
        return Outcome::Unsure;
      }
      start = to;
    }
    return Outcome::Sure;
  }

  // Blanks between these two signs that the rules read as between two words.
  static bool quietBlanks(char16_t before, char16_t after) {
    const std::uint8_t previous = kLatin1[before];
    const std::uint8_t next = classOf(after);
    const bool quietBefore = previous & (kLetter | kStop | kQuote);
    const bool quietAfter = next & (kLetter | kFigure | kQuote | kOpening);
    const bool figureAfterLetter = (previous & kFigure) && (next & kLetter);
    return (quietBefore && quietAfter) || figureAfterLetter;
  }

  // At the rules' breaks over the whole paragraph.
  bool byRules(const std::vector<qsizetype>& breaks) {
    qsizetype from = 0;
    for (const qsizetype to : breaks) {
      qsizetype end = to;
      while (end > from && letters_[end - 1] == u' ') --end;
      if (!fits(from, end, to, measured(from, end))) return false;
      from = to;
    }
    return true;
  }

  double measured(qsizetype from, qsizetype end) {
    return end > from ? widths_.width(QStringView(paragraph_).mid(from, end - from)) : 0.0;
  }

  // The piece [from, end), `word` wide, and its blanks up to `to` set on the
  // line, or the line ended before it; false where that cannot be sure.
  Q_ALWAYS_INLINE bool fits(qsizetype from, qsizetype end, qsizetype to, double word) {
    if (quietPiece(from, end)) {
      // Nothing kerns across its ends: the line reaches as far as its pieces' own
      // measures, which, away from the line's end, is all there is to ask.
      const double reach = used_ + word;
      const double ink = widths_.overhang(letters_[end - 1]);
      if (reach + ink <= limit_ && limit_ - (reach + ink) >= sure_) {
        if (from != starts_.front()) starts_.push(from);
        used_ += word + double(to - end) * space_;
        return true;
      }
    }
    return fitsNearTheEnd(from, end, to, word);
  }

  // The piece near the line's end, or kerning with its neighbours: every
  // measure the text engine would take counted.
  Q_NEVER_INLINE bool fitsNearTheEnd(qsizetype from, qsizetype end, qsizetype to, double word) {
    const bool joined = from != starts_.front();
    const double join = joined ? joining(from) : 0.0;
    // The engine kerns a line's last letter with the one after the break too.
    const double piece = word + (end < size_ && end > from ? kerningAt(end) : 0.0);
    const double reach = used_ + join + piece;
    // The engine counts the last letter's ink past its advance: a slanted face's
    // can lean further than the margin.
    const double ink = end > from ? inkPast(from, end) : 0.0;
    if (joined) starts_.push(from);
    bool over = reach + ink > limit_;
    if (std::abs(reach + ink - limit_) < sure_) {
      const std::optional<bool> exactly = exactlyOver(widths_, paragraph_, starts_.all(), end, reach, limit_);
      if (!exactly) return false;
      over = *exactly;
    }
    if (over) {
      if (from == starts_.front()) return false;
      addLine(starts_.front(), from);
      starts_.reset(from);
      used_ = 0;
      if (piece + ink > limit_) return false;
      if (std::abs(piece + ink - limit_) < sure_) {
        const std::optional<bool> exactly = exactlyOver(widths_, paragraph_, starts_.all(), end, piece, limit_);
        if (!exactly || *exactly) return false;
      }
    }
    used_ += (over ? 0.0 : join) + word + double(to - end) * space_;
    return true;
  }

  // Whether the piece [from, end) is ASCII where it meets blanks or the
  // paragraph's ends, in a face whose ASCII kerns with no blank.
  Q_ALWAYS_INLINE bool quietPiece(qsizetype from, qsizetype end) const {
    if (!asciiBlanksQuiet_ || end <= from || letters_[end - 1] >= 0x80) return false;
    if (end < size_ && letters_[end] != u' ') return false;
    if (from == starts_.front()) return true;
    if (letters_[from - 1] != u' ' || letters_[from] >= 0x80) return false;
    qsizetype before = from - 1;
    while (letters_[before - 1] == u' ') --before;
    return letters_[before - 1] < 0x80;
  }

  // The kerning where the piece at `from` meets the line's pieces before it,
  // across the blanks between them: a run of pieces adds it up.
  double joining(qsizetype from) {
    qsizetype before = from;
    while (letters_[before - 1] == u' ') --before;
    if (before == from) return widths_.kerning(letters_[from - 1], letters_[from]);
    double kerning = blankKerning(letters_[before - 1], false) + blankKerning(letters_[from], true);
    if (from - before > 1) kerning += double(from - before - 1) * blankKerning(u' ', true);
    return kerning;
  }

  // How far the ink of the piece [from, end) reaches past its advance, as the
  // engine counts it: a mark's by the letter it sits on, none by a sign drawn as
  // nothing (a zero-width space is shaped as a blank).
  double inkPast(qsizetype from, qsizetype end) {
    qsizetype last = end - 1;
    // Latin-1 here is a letter, figure or sign, drawn as itself (controls are laid out whole).
    if (letters_[last] < 0x100) return widths_.overhang(letters_[last]);
    while (last > from && QChar::isMark(letters_[last])) --last;
    return QChar::isPrint(letters_[last]) ? widths_.overhang(letters_[last]) : 0.0;
  }

  // The kerning of the letters either side of `at`.
  double kerningAt(qsizetype at) {
    if (letters_[at] == u' ') return blankKerning(letters_[at - 1], false);
    return widths_.kerning(letters_[at - 1], letters_[at]);
  }

  // A letter's kerning with a blank, known at once for ASCII where the face
  // kerns no ASCII with a blank, as most do.
  double blankKerning(char16_t letter, bool blankFirst) {
    return letter < 0x80 && asciiBlanksQuiet_ ? 0.0 : widths_.blankKerning(letter, blankFirst);
  }

  // A line of the pieces from `start`, without the blanks it ends with.
  void addLine(qsizetype start, qsizetype end) {
    while (end > start && letters_[end - 1] == u' ') --end;
    spans_.emplace_back(start, end);
  }

  void restart() {
    spans_.clear();
    starts_.reset(0);
    used_ = 0;
  }

  const QString& paragraph_;
  const char16_t* letters_;
  qsizetype size_;
  WordWidths& widths_;
  double limit_;
  double sure_;
  double space_;
  bool asciiBlanksQuiet_;  // no ASCII letter kerns with a blank
  QStringList& lines_;
  qsizetype before_;
  double used_ = 0;  // the line's pieces with their trailing blanks
  // Where the line's pieces start, the line's own start first: one is added
  // for nearly every word, so adding is kept in line, its room grown out of the way.
  class Starts {
   public:
    void reset(qsizetype first) {
      size_ = 0;
      push(first);
    }
    Q_ALWAYS_INLINE void push(qsizetype at) {
      if (size_ == kept_.size()) grow();
      kept_[size_++] = at;
    }
    qsizetype front() const { return kept_[0]; }
    std::span<const qsizetype> all() const { return {kept_.data(), size_}; }

   private:
    Q_NEVER_INLINE void grow() { kept_.resize(2 * kept_.size() + 16); }
    std::vector<qsizetype> kept_;
    std::size_t size_ = 0;
  };
  // Kept from paragraph to paragraph for their room, reached once per paragraph.
  struct Buffers {
    Starts starts;                                       // the line's pieces
    std::vector<std::pair<qsizetype, qsizetype>> spans;  // the lines found, where each starts and ends
  };
  static Buffers& buffers() {
    thread_local Buffers kept;
    return kept;
  }
  Buffers& buffers_ = buffers();
  Starts& starts_ = buffers_.starts;
  std::vector<std::pair<qsizetype, qsizetype>>& spans_ = buffers_.spans;
};

bool breakByWords(const QString& paragraph, const QFont& font, double limit, QStringList& lines,
                  QString* room = nullptr) {
  return LineBreaker(paragraph, font, limit, lines).run(room);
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

// A short paragraph the text engine lays out whole (a word wider than its box,
// blanks first, a tab) comes again in every report that lists it, as a shift's
// name in a narrow column: its lines are remembered by font and width.
void layOutRemembered(const QString& paragraph, const QFont& font, double limit, QStringList& lines) {
  constexpr qsizetype kLongestRemembered = 64;
  if (paragraph.size() > kLongestRemembered) return layOutParagraph(paragraph, font, limit, lines);
  thread_local QHash<QString, QStringList> known;
  const QString key = paragraph + QChar(0) + QString::number(limit, 'g', 17) + QChar(0) + font.key();
  auto found = known.constFind(key);
  if (found == known.cend()) {
    if (known.size() >= 4096) known.clear();
    QStringList laidOut;
    layOutParagraph(paragraph, font, limit, laidOut);
    found = known.insert(key, laidOut);
  }
  lines += *found;
}

// Each paragraph broken at its words where that is sure (wordsFirst), else laid out whole.
void wrapParagraphs(QString text, const QFont& font, double width, bool wordsFirst, QStringList& lines) {
  lines.clear();
  if (text.isEmpty()) return;
  const double limit = qMax(1.0, width * kFine);
  // Most texts are one paragraph: no list of them is made.
  if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
    if (!wordsFirst)
      layOutParagraph(text, font, limit, lines);
    else if (!breakByWords(text, font, limit, lines, &text))
      layOutRemembered(text, font, limit, lines);
    return;
  }
  for (const QString& paragraph : paragraphsOf(text)) {
    if (paragraph.isEmpty())
      lines << QString();
    else if (!wordsFirst)
      layOutParagraph(paragraph, font, limit, lines);
    else if (!breakByWords(paragraph, font, limit, lines))
      layOutRemembered(paragraph, font, limit, lines);
  }
}

}  // namespace

QStringList wrapTextWhole(const QString& text, const QFont& font, double width) {
  QStringList lines;
  wrapParagraphs(text, font, width, false, lines);
  return lines;
}

QStringList wrapText(const QString& text, const QFont& font, double width) {
  QStringList lines;
  wrapParagraphs(text, font, width, true, lines);
  return lines;
}

void wrapTextInto(QString text, const QFont& font, double width, QStringList& lines) {
  wrapParagraphs(std::move(text), font, width, true, lines);
}

}  // namespace reports
