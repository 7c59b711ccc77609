#pragma once
// A chart page where the nurse keys entries that the page saves itself (a note,
// a reading, the profile's texts): before the chart closes by its close button
// or the station's exit, it asks each such page whether any are keyed and not
// saved, as it asks the request page for its unsent orders.
class KeyedPage {
 public:
  virtual ~KeyedPage() = default;
  virtual bool hasUnsavedEntries() const = 0;
};
