<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>FileErrorText</name>
    <message>
        <source>it is not a PDF, and a PDF replaces only a PDF</source>
        <translation>no es un PDF, y un PDF solo sustituye a un PDF</translation>
    </message>
    <message>
        <source>it is one of the program&apos;s own files</source>
        <translation>es uno de los archivos propios del programa</translation>
    </message>
</context>
<context>
    <name>ReadingOutput</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>SavedLine</name>
    <message>
        <source>Saved to %1</source>
        <extracomment>%1 is the full path of the PDF file just written.</extracomment>
        <translation>Guardado en %1</translation>
    </message>
</context>
<context>
    <name>SectorButton</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A direction button of the house reading as a screen reader names it: %1 is the sector (Prosperity, Spook, ...), %2 &quot;good&quot; or &quot;bad&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
