#pragma once
// A chart page where the nurse keys entries that the page saves itself (a note,
// a reading, the profile's texts, an operation request): before the chart
// closes by any road (its exits, its close button, another patient, the
// station's exit, a room transfer), it asks each such page whether any are
// keyed and not saved, as it asks the request page for its unsent orders. A
// reload of the chart keeps them.
class KeyedPage {
 public:
  virtual ~KeyedPage() = default;
  virtual bool hasUnsavedEntries() const = 0;
};
