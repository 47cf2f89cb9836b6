#pragma once

#include <QSettings>

#include "model/designer_data.h"

// Where "Dati del progettista" are kept: the window program and terval-batch read the same store,
// tests stand in with one of their own.
namespace terval {

class DesignerStore {
  public:
    virtual ~DesignerStore() = default;
    virtual DesignerData load() const = 0;
    // False when the data could not be kept (the settings file not writable).
    virtual bool save(const DesignerData& data) = 0;
};

// The user's settings (group "designer"), which the caller owns.
class SettingsDesignerStore final : public DesignerStore {
  public:
    explicit SettingsDesignerStore(QSettings& settings) : settings_(settings) {}
    DesignerData load() const override;
    bool save(const DesignerData& data) override;

  private:
    QSettings& settings_;
};

// What "Dati del progettista" could not keep.
inline constexpr const char* kDesignerSaveFailedMessage =
    "Impossibile salvare i dati del progettista nelle impostazioni";

}  // namespace terval
