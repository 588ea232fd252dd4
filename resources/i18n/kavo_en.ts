<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QWidget</name>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved scan(s) could not be read and are not listed.</source>
        <translation>
            <numerusform>%n saved scan could not be read and is not listed.</numerusform>
            <numerusform>%n saved scans could not be read and are not listed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved scan(s) will be removed. This cannot be undone.</source>
        <translation>
            <numerusform>%n saved scan will be removed. This cannot be undone.</numerusform>
            <numerusform>%n saved scans will be removed. This cannot be undone.</numerusform>
        </translation>
    </message>
</context>
</TS>
