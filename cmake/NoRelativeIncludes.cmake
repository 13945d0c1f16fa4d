# Run as a script at build time: fails, naming the file and line, when a
# source of the product includes through "..". Such a path reaches a layer's
# neighbours past the include roots that keep each layer to those below it.
#   cmake -DSOURCE_LIST=<file holding the list> -DSTAMP=<file> -P NoRelativeIncludes.cmake
file(READ "${SOURCE_LIST}" sources)
string(STRIP "${sources}" sources)
set(relativeInclude "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
set(found "")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" suspects REGEX "${relativeInclude}")
    if(NOT suspects)
        continue()
    endif()
    # Only a file that holds one is read whole, to number its lines.
    file(READ "${source}" text)
    set(number 1)
    foreach(suspect IN LISTS suspects)
        string(FIND "${text}" "${suspect}" at)
        if(at EQUAL -1) # a line the list split, at a bracket: named without its number
            string(APPEND found "  ${source}: ${suspect}\n")
            break()
        endif()
        string(SUBSTRING "${text}" 0 ${at} before)
        string(REGEX MATCHALL "\n" breaks "${before}")
        list(LENGTH breaks count)
        math(EXPR number "${number} + ${count}")
        string(APPEND found "  ${source}:${number}: ${suspect}\n")
        string(LENGTH "${suspect}" length)
        math(EXPR at "${at} + ${length}")
        string(SUBSTRING "${text}" ${at} -1 text)
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "An include through \"..\" crosses the layer walls; include by the layer's root, "
        "\"<layer>/X.h\", or by the product root:\n${found}")
endif()
file(TOUCH "${STAMP}")
