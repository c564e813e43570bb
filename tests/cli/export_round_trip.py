#!/usr/bin/env python3
"""The companion's --ics and --csv read back and compared with the lines it prints.

Usage: export_round_trip.py TARNVIK_CLI

The calendar file is read by python3-icalendar, an iCalendar parser of its own; the dates,
labels, lunar dates and weekdays are taken from the printed log lines with patterns of this
script, so nothing here borrows the program's own formatting.
"""
import csv
import datetime
import io
import re
import subprocess
import sys

import icalendar

CLI = sys.argv[1]

# (arguments, short name of the command in SUMMARY and CSV)
RUNS = [
    (["index"], "大盘"),
    (["stock", "2013-05-18"], "个股"),  # a Saturday pick
    (["wave", "2013-05-17T18:44", "2013-08-25T18:44"], "波浪"),
    (["wave", "2014-06-20", "2013-05-17T10:00"], "波浪"),
    (["fibonacci", "2013-05-17T18:44"], "斐波那契"),
    (["lucas", "2013-05-17"], "鲁卡斯"),
    (["spiral", "2024-02-04"], "螺旋时间"),
    (["carolan", "1991-01-30"], "嘉路兰螺旋"),
    (["solar-month", "2013-05-17"], "节月系"),
    (["fibonacci", "0001-01-10"], "斐波那契"),  # earlier dates before year 1 print dashes
    (["stock", "9999-12-31"], "个股"),  # the last day there is: no next day to end on
]

FOCAL = re.compile(r"^(F[ \d]\d) 距焦点 .* 天的时间为 (\d{4})年(\d\d)月(\d\d)日  (星期.)$")
WAVE = re.compile(r"^第[ \d]\d 时间位为 (\d{4})年(\d\d)月(\d\d)日  距起点 .*（([\d.-]+)黄金位）$")
CYCLE = re.compile(r"^(\d{4}) 年 (\d\d)月 (\d\d)日 \(农历 (.*)  (星期.) \)$")

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(arguments):
    result = subprocess.run([CLI, "project", *arguments], capture_output=True, check=True)
    return result.stdout


def printed_dates(lines):
    """(date, label or None, lunar or None, weekday) of every printed projected-date line."""
    dates = []
    for line in lines:
        if m := FOCAL.match(line):
            dates.append((datetime.date(*map(int, m.group(2, 3, 4))), m.group(1), None, m.group(5)))
        elif m := WAVE.match(line):
            dates.append((datetime.date(*map(int, m.group(1, 2, 3))), m.group(4), None, None))
        elif m := CYCLE.match(line):
            dates.append((datetime.date(*map(int, m.group(1, 2, 3))), None, m.group(4), m.group(5)))
    return dates


def check_raw_lines(name, data):
    check(data.endswith(b"\r\n"), f"{name}: ends with CR LF")
    for number, raw in enumerate(data.split(b"\r\n")[:-1], 1):
        check(b"\n" not in raw and b"\r" not in raw, f"{name}: line {number} has a bare line end")
        check(len(raw) <= 75, f"{name}: line {number} is {len(raw)} octets long")
        try:
            raw.decode("utf-8")
        except UnicodeDecodeError:
            failures.append(f"{name}: line {number} splits a UTF-8 character")


def check_calendar(name, data, expected, label_of, remind):
    check_raw_lines(name, data)
    calendar = icalendar.Calendar.from_ical(data)
    check(str(calendar.get("VERSION")) == "2.0", f"{name}: VERSION 2.0")
    check(calendar.get("PRODID") is not None, f"{name}: PRODID")
    events = list(calendar.walk("VEVENT"))
    check(len(events) == len(expected), f"{name}: {len(events)} events for {len(expected)} dates")
    uids = set()
    for event, (day, label, lunar, weekday) in zip(events, expected):
        start = event.decoded("DTSTART")
        check(type(start) is datetime.date, f"{name}: {day} is an all-day event")
        check(start == day, f"{name}: event on {start}, printed {day}")
        if "DTEND" in event:
            check(event.decoded("DTEND") == day + datetime.timedelta(days=1),
                  f"{name}: {day} ends the next day")
        else:
            check(event.decoded("DURATION") == datetime.timedelta(days=1) and
                  day == datetime.date(9999, 12, 31), f"{name}: {day} lasts one day")
        check(str(event.get("SUMMARY")) == label_of(label, event),
              f"{name}: summary {event.get('SUMMARY')!r}")
        description = str(event.get("DESCRIPTION"))
        if lunar is not None:
            check(f"农历 {lunar}" in description, f"{name}: lunar date of {day} in {description!r}")
        if weekday is not None:
            check(weekday in description, f"{name}: weekday of {day} in {description!r}")
        uid = str(event.get("UID"))
        check(uid not in uids and uid.endswith("@tarnvik"), f"{name}: UID {uid} unique")
        uids.add(uid)
        alarms = list(event.walk("VALARM"))
        if remind:
            check(len(alarms) == 1 and alarms[0].decoded("TRIGGER") == -datetime.timedelta(days=1),
                  f"{name}: {day} reminds a day before")
        else:
            check(not alarms, f"{name}: {day} has no reminder")
    return [str(e.get("SUMMARY")) for e in events]


def check_table(name, data, expected, command, summaries):
    check(data.startswith(b"\xef\xbb\xbf"), f"{name}: byte-order mark")
    rows = list(csv.reader(io.StringIO(data.decode("utf-8-sig"), newline="")))
    check(rows[0] == ["日期", "农历", "星期", "命令", "标签"], f"{name}: header {rows[0]}")
    rows = rows[1:]
    check(len(rows) == len(expected), f"{name}: {len(rows)} rows for {len(expected)} dates")
    for row, (day, label, lunar, weekday), summary in zip(rows, expected, summaries):
        check(row[0] == day.isoformat(), f"{name}: row date {row[0]}, printed {day}")
        if lunar is not None:
            check(row[1] == lunar, f"{name}: lunar {row[1]!r}, printed {lunar!r}")
        if weekday is not None:
            check(row[2] == weekday, f"{name}: weekday {row[2]!r}, printed {weekday!r}")
        check(row[3] == command, f"{name}: command {row[3]!r}")
        if label is not None:
            check(row[4] == label, f"{name}: label {row[4]!r}, printed {label!r}")
        check(f"{row[3]} {row[4]}" == summary, f"{name}: CSV and calendar name {summary!r} alike")


for arguments, command in RUNS:
    name = " ".join(arguments)
    lines = run(arguments).decode("utf-8").split("\n")
    expected = printed_dates(lines)
    check(expected, f"{name}: prints dates")

    # Cycle lines print no label: the calendar's own is taken, checked against the table's.
    def label_of(label, event, command=command):
        return f"{command} {label}" if label is not None else str(event.get("SUMMARY"))

    for remind in (False, True):
        data = run(arguments + ["--ics"] + (["--remind"] if remind else []))
        summaries = check_calendar(name + (" --remind" if remind else ""), data, expected,
                                   label_of, remind)
    check(run(arguments + ["--ics"]) == run(arguments + ["--ics"]), f"{name}: reproducible")
    check_table(name, run(arguments + ["--csv"]), expected, command, summaries)

for failure in failures:
    print("FAIL:", failure)
print(f"{len(RUNS)} runs read back, {len(failures)} failures")
sys.exit(1 if failures else 0)
