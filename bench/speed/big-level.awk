#!/usr/bin/awk -f
# Writes a level ten times over: the roads, objects and scenery of the level file read, and nine copies of them beside
# it, each copy on its own roads with names of its own. Settings, goals and script stay as they are, so the level is
# won as before while ten times the map lives and works.
#
#     awk -f big-level.awk assets/levels/level_4.yaml > level_4.yaml

BEGIN {
    copies = 10
    # Far enough apart that no copy's roads come near another's.
    across = 5
    width = 30
    height = 16
}

function shift_point(point, dx, dy,    numbers) {
    split(substr(point, 2, length(point) - 2), numbers, ",")
    return sprintf("[%.2f, %.2f]", numbers[1] + dx, numbers[2] + dy)
}

# Every point of the text.
function shift_all(text, dx, dy,    result, point) {
    result = ""
    while (match(text, /\[ *-?[0-9.]+ *, *-?[0-9.]+ *\]/)) {
        point = substr(text, RSTART, RLENGTH)
        result = result substr(text, 1, RSTART - 1) shift_point(point, dx, dy)
        text = substr(text, RSTART + RLENGTH)
    }
    return result text
}

# Only the entry's own place and name: the places of its children are their own.
function shift_entry(text, copy, dx, dy,    point) {
    if (match(text, /at: *\[ *-?[0-9.]+ *, *-?[0-9.]+ *\]/)) {
        point = substr(text, RSTART, RLENGTH)
        sub(/^at: */, "", point)
        text = substr(text, 1, RSTART - 1) "at: " shift_point(point, dx, dy) substr(text, RSTART + RLENGTH)
    }
    if (match(text, /name: *[A-Za-z0-9_]+/)) {
        text = substr(text, 1, RSTART + RLENGTH - 1) "_copy" copy substr(text, RSTART + RLENGTH)
    }
    return text
}

function flush_section(    copy, index_, dx, dy) {
    for (copy = 1; copy < copies; ++copy) {
        dx = width * (copy % across)
        dy = -height * int(copy / across)
        for (index_ = 1; index_ <= count; ++index_) {
            print (section == "roads" ? shift_all(entries[index_], dx, dy) : shift_entry(entries[index_], copy, dx, dy))
        }
    }
    count = 0
}

function is_copied(name) {
    return name == "roads" || name == "objects" || name == "scenery"
}

/^[A-Za-z_]+:/ {
    if (is_copied(section)) {
        flush_section()
    }
    section = $0
    sub(/:.*/, "", section)
    print
    next
}

is_copied(section) && /^  - / {
    entries[++count] = $0
    print
    next
}

# A line that goes on with the entry before it.
is_copied(section) && /^    / && count > 0 {
    entries[count] = entries[count] "\n" $0
    print
    next
}

{ print }

END {
    if (is_copied(section)) {
        flush_section()
    }
}
