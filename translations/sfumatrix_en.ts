<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>sfumatrix::Form2</name>
    <message>
        <source>Informazioni sul programma</source>
        <translation>About the Program</translation>
    </message>
</context>
</TS>
