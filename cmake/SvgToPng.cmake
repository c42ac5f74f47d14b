# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures are drawn from SVG sources into PNG files at build time, so no program needs an
# SVG renderer at run time.
find_program(VORPEX_RSVG_CONVERT rsvg-convert REQUIRED)

# vorpex_svg_to_png(<svg> <png> <width> <height>)
# Adds a build rule that draws <svg> into <png> at <width> by <height> pixels.
function(vorpex_svg_to_png svg png width height)
    get_filename_component(svg "${svg}" ABSOLUTE)
    get_filename_component(folder "${png}" DIRECTORY)
    add_custom_command(
        OUTPUT "${png}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
        COMMAND ${VORPEX_RSVG_CONVERT} --width=${width} --height=${height}
                --format=png --output=${png} ${svg}
        DEPENDS "${svg}"
        COMMENT "Drawing ${png}"
        VERBATIM)
endfunction()

# vorpex_svg_to_png_2x(<out-var> <svg> <folder> <name> <width> <height>)
# Draws <folder>/<name>.png at the given size and <folder>/<name>@2x.png at twice it, the
# pair Qt picks from by the screen's pixel ratio; appends both paths to <out-var>.
function(vorpex_svg_to_png_2x out_var svg folder name width height)
    math(EXPR width2 "${width} * 2")
    math(EXPR height2 "${height} * 2")
    vorpex_svg_to_png("${svg}" "${folder}/${name}.png" ${width} ${height})
    vorpex_svg_to_png("${svg}" "${folder}/${name}@2x.png" ${width2} ${height2})
    set(${out_var} ${${out_var}} "${folder}/${name}.png" "${folder}/${name}@2x.png" PARENT_SCOPE)
endfunction()
