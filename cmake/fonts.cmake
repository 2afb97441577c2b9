# The fonts come from Debian's packages, and the programs read them from bin/fonts.
set(font_files
    opentype/bebas-neue/BebasNeue-Bold.otf
    truetype/dejavu/DejaVuSans-Bold.ttf)
foreach(weight Bold Regular)
    list(APPEND font_files truetype/roboto/unhinted/RobotoCondensed-${weight}.ttf)
    foreach(script Arabic Devanagari Hebrew Thai)
        list(APPEND font_files truetype/noto/NotoSans${script}-${weight}.ttf)
    endforeach()
endforeach()
list(TRANSFORM font_files PREPEND /usr/share/fonts/)
file(COPY ${font_files} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts)
