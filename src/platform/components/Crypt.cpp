/*
 * Turns text into pairs of hex digits and back with a chained key cipher. Each character code is
 * added to the previous output value, modulo 255, then XORed with the next key character, the key
 * repeating. The leading pair carries the start value, where deciphering begins.
 */
#include "Crypt.h"

namespace components {

namespace {

// Fixed for every call and every workstation: the stored codes depend on it.
constexpr int kStartValue = 0x5A;

int ansiCode(QChar c) {
  const QByteArray bytes = QString(c).toLatin1();
  return bytes.isEmpty() ? '?' : static_cast<unsigned char>(bytes[0]);
}

QString encipher(const QString& key, const QString& text) {
  int previous = kStartValue;
  QString out = QString("%1").arg(previous, 2, 16, QChar('0')).toUpper();
  int j = 0;
  for (const QChar c : text) {
    int v = (ansiCode(c) + previous) % 255;
    j = j < key.size() ? j + 1 : 1;
    v ^= ansiCode(key[j - 1]);
    // Values under 16 are padded with a space, so decipher trims each pair before parsing.
    out += QString("%1").arg(v, 2, 16, QChar(' ')).toUpper();
    previous = v;
  }
  return out;
}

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
    const int t = ansiCode(key[j - 1]) ^ v;
    // Undoes the modulo: after previous 200, code 65 became 265 % 255 = 10, and 255 + 10 - 200 is
    // 65.
    const int code = t <= previous ? 255 + t - previous : t - previous;
    out += QChar::fromLatin1(static_cast<char>(code));
    previous = v;
  }
  return out;
}

}  // namespace

QString Crypt(const QString& action, const QString& key, const QString& text) {
  if (action == "E") return key.isEmpty() ? QString() : encipher(key, text);
  if (action == "D") return decipher(key, text);
  return {};
}

}  // namespace components
