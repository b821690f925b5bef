// The talent work-schedules window WorkForm (Qt): the kind and filter option buttons, the
// sorted talent list and the schedule text, over the plain browser of work_schedules.h.
#pragma once

#include <QDialog>

#include <array>

#include "gfx/row_list_widget.h"

class QButtonGroup;
class QImage;
class QLabel;
class QPushButton;

namespace velmora {

struct WorkScheduleBrowser;

class WorkForm : public QDialog {
  public:
    explicit WorkForm(QWidget* owner = nullptr);
    ~WorkForm() override;

    // The window's load: the working actors listed.
    void LoadForm();
    // The window's unload (also when it is closed): the shared state put back.
    void UnloadForm();
    // Shows the browser's state in the controls.
    void Sync();
    QImage Render();
    WorkScheduleBrowser& model() { return *model_; }
    RowListWidget* list() { return list_; }
    QButtonGroup* kinds() { return kinds_; }
    QButtonGroup* filters() { return filters_; }
    QLabel* scheduleLabel() { return workLabel_; }
    QLabel* filterPanel() { return optBack_; }

  protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    template <typename F>
    void Handle(const char* title, F handler);

    WorkScheduleBrowser* model_;
    QButtonGroup* kinds_ = nullptr;
    QButtonGroup* filters_ = nullptr;
    QLabel* optBack_ = nullptr;
    RowListWidget* list_ = nullptr;
    QLabel* workLabel_ = nullptr;
    bool syncing_ = false;
    bool loaded_ = false;
};

// Makes ShowWorkForm open the window modally over `owner`.
void InstallWorkScheduleWindow(QWidget* owner);

}  // namespace velmora
