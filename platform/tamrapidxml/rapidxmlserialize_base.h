#pragma once

#include <string>

#include "os/export.h"
#include "tamrapidxml/xmlfwd.h"

/// An object that is kept in one XML file. Loading and saving never throw; when they fail, one record gives the path
/// and the cause.
class PLATFORM_API CRapidXmlSerialize_Base {
public:
    virtual ~CRapidXmlSerialize_Base();

    /// Writes the whole file from memory. True means that it is on disk; whatever happens, the file is wholly the old
    /// or wholly the new one. Fails for a missing folder, a write-protected file, and a NaN or infinity among the
    /// values.
    virtual bool Serialize();
    bool Serialize(std::string path);

    /// Reads the file over the values in memory. What was read before a failure stays.
    bool Deserialize();
    bool Deserialize(std::string path);

    /// The version of the file last loaded (0 if it states none), which the next save writes again.
    int Version_Get() const;
    /// Sets the version that saves write, and saves at once if `save` asks for it.
    bool Version_Set(int version, bool save);

    /// Keeps a stored number from being read or edited at a glance. It is an encoding, and protects no secret.
    static int Encrypt_Int32(int value);
    static int Decrypt_Int32(int value);

    // The order of the virtual functions is part of the binary interface.
protected:
    virtual std::string XmlFileName() = 0;

public:
    /// The file of Serialize() and Deserialize(), as UTF-8.
    virtual std::string XmlFilePath_Get() = 0;

protected:
    /// Whether a missing file is a successful load that changes nothing. False by default.
    virtual bool AllowAbsentFile();
    /// Called around the reading of a file that exists and parses. False fails the load.
    virtual bool Deserialize_Before();
    virtual bool Deserialize_After();
    /// Appends the file's top-level elements.
    virtual bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) = 0;
    /// Called for each child element of the root, in document order. False or an exception fails the load.
    virtual bool Read_SubNode(tam::XmlNode* node) = 0;

    CRapidXmlSerialize_Base();
    CRapidXmlSerialize_Base(const CRapidXmlSerialize_Base&);
    CRapidXmlSerialize_Base& operator=(const CRapidXmlSerialize_Base&);

    /// For a derived class that numbers the revisions of its format. Copied with the object, never stored.
    void FormatRevision_Set(int revision);

private:
    void Load(const std::string& path);
    void Save(const std::string& path);

    int m_Version = 0;
    int m_FormatRevision = 0;
};
