/*
 * Turns text into a chain of two-character hex pairs and back. Each character becomes its
 * Windows-1252 byte, is added to the previous cipher value modulo 255 and is then XORed with the
 * next key byte. The first pair is the start value itself, from which decipher picks up the chain.
 * Nothing random enters, so equal key and text give equal output, which is what lets an enciphered
 * access code be matched with a stored one.
 */
#include "Crypt.h"

#include <array>

namespace components {

namespace {

// Fixed for every call and every workstation: the stored codes depend on it.
constexpr int kStartValue = 0x5A;

// Windows-1252 bytes 0x80-0x9F; the five bytes the code page leaves unassigned
// stand for the control characters of the same number, as Windows maps them.
constexpr std::array<char16_t, 32> kHighControlRange = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Below 0x80 and from 0xA0 to 0xFF the byte equals the Unicode number; the rest is searched in the
// table, so the euro sign 0x20AC at index 0 gives 0x80. A character found in neither makes
// encipher give up the whole text.
std::optional<int> codePageByte(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  for (std::size_t i = 0; i < kHighControlRange.size(); ++i)
    if (kHighControlRange[i] == u) return static_cast<int>(0x80 + i);
  return std::nullopt;
}

QChar codePageChar(int byte) {
  if (byte >= 0x80 && byte < 0xA0) return QChar(kHighControlRange[static_cast<std::size_t>(byte - 0x80)]);
  return QChar(static_cast<char16_t>(byte));
}

// The key is the program's own ASCII text.
int keyByte(const QString& key, int j) { return codePageByte(key[j - 1]).value_or(0); }

// With key "K" (0x4B) the text "AA" gives "5AD059": 65 + 90 = 155 (0x9B), XOR 0x4B is 0xD0; then
// 65 + 208 = 273, modulo 255 is 18 (0x12), XOR 0x4B is 0x59.
QString encipher(const QString& key, const QString& text) {
  int previous = kStartValue;
  QString out = QString("%1").arg(previous, 2, 16, QChar('0')).toUpper();
  int j = 0;
  for (const QChar c : text) {
    const std::optional<int> byte = codePageByte(c);
    if (!byte) return {};
    int v = (*byte + previous) % 255;
    // j counts from 1 and returns to 1 after the last key character, in step with decipher.
    j = j < key.size() ? j + 1 : 1;
    v ^= keyByte(key, j);
    // Values below 16 are padded with a space, not a zero, unlike the start pair; decipher trims
    // each pair for this reason. Changing the padding would change the codes that stored ones are
    // compared with.
    out += QString("%1").arg(v, 2, 16, QChar(' ')).toUpper();
    previous = v;
  }
  return out;
}

// Too short a text, an empty key or a pair that is no hex number gives empty text, not the part
// read so far.
QString decipher(const QString& key, const QString& text) {
  if (text.size() < 2 || key.isEmpty()) return {};
  bool ok = false;
  int previous = text.left(2).toInt(&ok, 16);
  if (!ok) return {};
  QString out;
  int j = 0;
  for (int i = 2; i < text.size(); i += 2) {
    const int v = text.mid(i, 2).trimmed().toInt(&ok, 16);
    if (!ok) return {};
    j = j < key.size() ? j + 1 : 1;
    const int t = keyByte(key, j) ^ v;
    // Undoes the addition modulo 255: in the example above the second pair gives t = 18, not above
    // the previous 208, so 255 + 18 - 208 = 65, "A" again.
    const int code = t <= previous ? 255 + t - previous : t - previous;
    out += codePageChar(code & 0xFF);
    previous = v;
  }
  return out;
}

}  // namespace

// The empty key is turned away here because encipher does not check it and keyByte would read past
// its end.
QString Crypt(const QString& action, const QString& key, const QString& text) {
  if (action == "E") return key.isEmpty() ? QString() : encipher(key, text);
  if (action == "D") return decipher(key, text);
  return {};
}

std::optional<QString> EncipherAccessCode(const QString& accessCode) {
  const QString cipher = Crypt("E", kAccessCodeKey, accessCode.trimmed()).trimmed();
  if (cipher.isEmpty()) return std::nullopt;
  return cipher;
}

}  // namespace components
