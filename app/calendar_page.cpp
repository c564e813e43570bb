#include "app/calendar_page.h"

#include <QVBoxLayout>

#include "app/page_parts.h"
#include "platform/date_value.h"
#include "widgets/chn_calendar.h"
#include "widgets/font_faces.h"

namespace tarnvik {

CalendarPage::CalendarPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ts7"));
    resize(kPageSize);  // a page not shown yet is not resized by its tab widget
    calendar_ = new ChineseCalendar(this);
    calendar_->setObjectName(QStringLiteral("chnclndr1"));
    calendar_->setGeometry(QRect(QPoint(0, 0), kPageSize));
    auto* fill = new QVBoxLayout(this);  // the calendar fills its page
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(calendar_);
    CalendarLook look = calendar_->look();
    look.showTitle = true;
    look.showWeekNumbers = true;
    look.dayFont = FaceFont(QStringLiteral("黑体"), 16, true);
    look.lunarFont = FaceFont(kSongFace, 16);
    look.stretchPicture = true;
    calendar_->setLook(look);
    calendar_->setDateValue(NowLocal());
}

}  // namespace tarnvik
