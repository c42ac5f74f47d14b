# SPDX-License-Identifier: GPL-3.0-or-later
# vorpex_per_os_sources(target Name...): for each Name, NameWin.cpp on Windows and
# NamePosix.cpp elsewhere; the header Name.h they share is listed with the target.
function(vorpex_per_os_sources target)
    if(WIN32)
        set(suffix Win)
    else()
        set(suffix Posix)
    endif()
    foreach(name IN LISTS ARGN)
        target_sources(${target} PRIVATE ${name}${suffix}.cpp)
    endforeach()
endfunction()
